/*
 * Builds a typed property from one member of a group's "Properties". ReadSource brings the short
 * form, a bare value, and the long form, an object, to one PropertySource. ReadProperty then takes
 * the stated type or the usual one for the id, and ReadTyped creates the matching PropertyGeneric.
 * The ReadJson overloads read addresses and description sentences, and share ParseAddress.
 */
#include "model/entity/config/PropertyReader.h"

#include "engine/data/Json.h"
#include "engine/localization/Localization.h"
#include "model/config/AssetNames.h"
#include "model/config/UpgradesFiller.h"

namespace model {

// These names are also what "Type" accepts in the JSON.
NAMED_ENUM(PropertyType, Float, Int, Bool, Vector2, Vector3, Sprite, String, Template, Description);

namespace {

// Borrows from `json` without copying; a single value is seen as a span of one.
std::span<const Json> OneOrMany(const Json& json) {
    return json.IsArray() ? std::span(json.Items()) : std::span(&json, 1);
}

/// The type of a property that does not state one.
PropertyType UsualType(PropertyId id, const Json& value) {
    switch (id) {
        case PropertyId::ParallelTargetsAmount:
        case PropertyId::SubProjectilesCount:
        case PropertyId::Amount:
        case PropertyId::InitialLevel: return PropertyType::Int;
        case PropertyId::Template:
        case PropertyId::WeaponAppearance: return PropertyType::Template;
        case PropertyId::Icon:
        case PropertyId::MiniIcon: return PropertyType::Sprite;
        case PropertyId::DescriptionKey: return PropertyType::Description;
        case PropertyId::HasForce:
        case PropertyId::DisableUpgrades:
        case PropertyId::ActiveByDefault:
        case PropertyId::NeedToApplyEquipmentGroup: return PropertyType::Bool;
        // The first entry speaks for a whole array. Whole numbers come out as Float too, so an id
        // not listed above needs a "Type" to be an Int, a vector or a String.
        default: return (value.IsArray() ? value[0] : value).IsBool() ? PropertyType::Bool : PropertyType::Float;
    }
}

/// A property in its long form, or what its short form stands for.
struct PropertySource {
    // Points into the JSON being read, as Base does, so a source must not outlive it.
    const Json* Value = nullptr;
    const Json* Base = nullptr;
    // Const stands for plain values, whether one or a table. ReadTyped leaves the property's own
    // method at None when there is just one.
    UpgradeMethod Method = UpgradeMethod::Const;
    TableShape Shape;
    std::optional<PropertyType> Type;
    std::vector<PropertyAddress> Multipliers;
};

PropertySource ReadSource(const Json& json, int maxLevel) {
    // In the short form the JSON is itself the value. Levels count from 0, hence one entry more
    // than `maxLevel`.
    PropertySource source{.Value = &json, .Shape = {.Count = maxLevel + 1}};
    if (!json.IsObject()) return source;

    json.AllowOnly({"Value", "Percent", "AddPercent", "Base", "Type", "Multipliers", "Count", "Digits"});
    json.Check(json.Has("Value") + json.Has("Percent") + json.Has("AddPercent") == 1,
               "needs exactly one of Value, Percent and AddPercent");
    if (json.Has("Value")) {
        // ForLevel does not use a separate base for plain values, so one given here would have no
        // effect.
        json.Check(!json.Has("Base"), "Base goes with Percent or AddPercent");
        source.Value = &json["Value"];
    } else {
        const bool isAdded = json.Has("AddPercent");
        source.Value = &json[isAdded ? "AddPercent" : "Percent"];
        source.Method = isAdded ? UpgradeMethod::AddPercentageToBase : UpgradeMethod::PercentageOfBase;
    }
    source.Base = json.Find("Base");
    source.Shape = source.Shape.OverriddenBy(json);
    if (json.Has("Type")) source.Type = json.Get<PropertyType>("Type");
    source.Multipliers = json.Get("Multipliers", source.Multipliers);
    return source;
}

template <class T>
bool IsSingleValue(const Json& value) {
    if (PropertyNumber<T>) return value.IsNumber();
    // A vector is an array itself, so the first entry decides: [1, 2] is one vector, [[1, 2], [3,
    // 4]] a table of two.
    if (std::same_as<T, Vec2> || std::same_as<T, Vec3>) return !value[0].IsArray();
    return !value.IsArray();
}

template <class T>
std::unique_ptr<PropertyBase> ReadTyped(const PropertySource& source) {
    auto property = std::make_unique<PropertyGeneric<T>>();
    const Json& value = *source.Value;
    const bool isPercentage = source.Method != UpgradeMethod::Const;
    // ForLevel throws when a percentage method meets another type, so such a property is refused
    // while loading.
    value.Check(PropertyNumber<T> || (!isPercentage && source.Multipliers.empty()),
                "only numbers take percentages and multipliers");
    property->Multipliers = source.Multipliers;
    // A percentage goes on to the table even if it is a single number, because a property without
    // a method would return it as the value itself.
    if (!isPercentage && IsSingleValue<T>(value)) {
        property->BaseValue = value.As<T>();
        return property;
    }

    property->Method = source.Method;
    if constexpr (PropertyNumber<T>) {
        // Without a Base the percentages apply to 1: a Percent of 150 gives 1.5 as a Float, but is
        // cut to 1 as an Int.
        property->BaseValue = source.Base ? source.Base->As<T>() : T{1};
        property->Upgrades = ReadTable<T>(value, source.Shape);
    } else {
        property->Upgrades = value.As<std::vector<T>>();
        // In an empty table Entry would clamp the level to index -1, and at() would throw on first
        // use.
        value.Check(!property->Upgrades.empty(), "a table needs at least one entry");
    }
    return property;
}

std::unique_ptr<PropertyBase> ReadTyped(PropertyType type, const PropertySource& source) {
    switch (type) {
        case PropertyType::Float: return ReadTyped<float>(source);
        case PropertyType::Int: return ReadTyped<int>(source);
        case PropertyType::Bool: return ReadTyped<bool>(source);
        case PropertyType::Vector2: return ReadTyped<Vec2>(source);
        case PropertyType::Vector3: return ReadTyped<Vec3>(source);
        case PropertyType::Sprite:
            // A sprite is stored as a string and differs only in that its names are checked, each
            // on its own entry of a table.
            for (const Json& name : OneOrMany(*source.Value)) CheckedSprite(name, name.AsString());
            [[fallthrough]];
        case PropertyType::String: return ReadTyped<std::string>(source);
        case PropertyType::Template: return ReadTyped<Template>(source);
        case PropertyType::Description: break;
    }
    return ReadTyped<EntityDescription>(source);
}

/// "Group.Property", or "Property" alone.
PropertyAddress ParseAddress(const Json& json, const std::string& text) {
    const size_t dot = text.find('.');
    // "Amount" alone gets the group None, which CheckParameters takes as the described group.
    if (dot == std::string::npos) return {PropertyGroupId::None, EnumFrom<PropertyId>(json, text)};
    return {EnumFrom<PropertyGroupId>(json, text.substr(0, dot)), EnumFrom<PropertyId>(json, text.substr(dot + 1))};
}

EntityDescriptionItem ReadSentence(const Json& json) {
    constexpr std::string_view Separators = "(, )";
    const std::string& text = json.AsString();
    size_t end = text.find('(');
    // Without a bracket `end` is npos, so the whole text is the term and the loop below does not
    // run.
    EntityDescriptionItem item{.Term = CheckedTerm(json, text.substr(0, end))};
    // In "Hit(Amount, Icon)" `end` starts at 3. The first round takes 4 to 10, "Amount", the
    // second 12 to 16, "Icon", and then only the bracket is left.
    for (size_t start; (start = text.find_first_not_of(Separators, end)) != std::string::npos;) {
        end = text.find_first_of(Separators, start);
        item.Params.push_back({ParseAddress(json, text.substr(start, end - start))});
    }
    // Only the number of values matters here: a brace that remains is a placeholder without a
    // parameter. Surplus parameters pass.
    const std::string filled = Localization::Get().Translate(item.Term, std::vector<std::string>(item.Params.size()));
    json.Check(filled.find('{') == std::string::npos, "the text has more placeholders than parameters");
    return item;
}

}  // namespace

std::unique_ptr<PropertyBase> ReadProperty(const Json& json, int maxLevel) {
    const auto id = EnumFrom<PropertyId>(json, json.Key());
    const PropertySource source = ReadSource(json, maxLevel);
    // The usual type is judged by the inner value, not by the object of the long form.
    auto property = ReadTyped(source.Type ? *source.Type : UsualType(id, *source.Value), source);
    property->Id = id;
    json.Check(id != PropertyId::InitialLevel || property->Multipliers.empty(),
               "the initial level is read before any multiplier exists");
    return property;
}

void ReadJson(const Json& json, PropertyAddress& address) {
    address = ParseAddress(json, json.AsString());
    // A sentence can fall back on the group it describes, but here nothing would supply the group.
    json.Check(address.GroupId != PropertyGroupId::None, "expected \"Group.Property\"");
}

void ReadJson(const Json& json, EntityDescription& description) {
    // As a property's value an outer array is a table with one text per level, so several
    // sentences for one level need an array inside it.
    for (const Json& sentence : OneOrMany(json)) {
        description.DescriptionItems.push_back(ReadSentence(sentence));
    }
}

}  // namespace model
