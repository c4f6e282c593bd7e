/*
 * Computes a property's value from its table, linked equipment, static multipliers and buffs, and
 * passes on changes to any of the last two. Nothing is cached: each reading walks the linked
 * properties again, so events only tell listeners to read anew. Initialize links the multipliers
 * once all groups of the entity exist, and the owning group then drives levels and equipment.
 * Since readings and events both follow multiplier links, those links must not form a loop.
 */
#include "model/entity/Property.h"

#include "model/entity/Entity.h"

namespace model {

namespace {

/// Gives what `describe` makes of the configuration, handed over as its own type.
template <class Describe>
std::string VisitTyped(const PropertyBase& config, Describe describe) {
    const auto visit = [&]<class... T>() {
        std::string text;
        ((config.As<T>() ? void(text = describe(*config.As<T>())) : void()), ...);
        return text;
    };
    // The types can't be deduced from arguments, hence the explicit call. A configuration of a
    // type not listed here gives an empty text.
    return visit.template operator()<float, int, bool, Vec2, Vec3, std::string, Template, EntityDescription>();
}

}  // namespace

struct Property::Buffs {
    ModifiersHandler Mul;
    ModifiersHandler Sum;
};

Property::Property(const PropertyBase& config, PropertyGroup& parentGroup) : _config(config), _group(parentGroup) {}

// Defined here because destroying the unique_ptr needs the complete Buffs type, which the header
// only declares.
Property::~Property() = default;

ModifiersHandler& Property::DynamicMulMod() {
    return GetBuffs().Mul;
}

ModifiersHandler& Property::DynamicSumMod() {
    return GetBuffs().Sum;
}

Property::Buffs& Property::GetBuffs() {
    if (!_buffs) {
        _buffs = std::make_unique<Buffs>();
        // The constant 1 keeps a property without multiplying buffs unchanged; a further constant
        // of 0.2 makes the total 1.2.
        _buffs->Mul.SetConstantModifier(this, 1);
        _buffs->Mul.ValueChanged.Subscribe(this, &Property::OnMultiplierGroupValueChanged);
        _buffs->Sum.ValueChanged.Subscribe(this, &Property::OnMultiplierGroupValueChanged);
    }
    return *_buffs;
}

void Property::Initialize(Entity& entity) {
    // A missing group or property throws. Running this twice would link each source twice and so
    // apply its factor twice.
    for (const auto [groupId, propertyId] : TryGetMultipliers()) {
        Property& source = entity.GetPropertyGroup(groupId).GetProperty(propertyId);
        source.ValueChanged.Subscribe(this, &Property::OnMultiplierGroupValueChanged);
        _multipliers.push_back(&source);
    }
}

void Property::SetLevel(int level) {
    _level = level;
    // The group isn't told here; it raises its own event once, after all its properties have the
    // new level.
    ValueChanged.Raise();
}

void Property::SetEquipment(const PropertyGroup& equip) {
    if (const Property* linked = equip.FindProperty(Id())) _equipment.push_back(linked);
}

void Property::RemoveEquipment(const PropertyGroup& equip) {
    // Null is never stored, so an item without this property matches nothing. Only one link goes,
    // which keeps the others of an item linked more than once.
    const auto linked = std::ranges::find(_equipment, equip.FindProperty(Id()));
    if (linked != _equipment.end()) _equipment.erase(linked);
}

// Passes a change on to dependent properties first, then to the group's listeners, then to those
// interested in multipliers alone.
void Property::OnMultiplierGroupValueChanged() {
    ValueChanged.Raise();
    _group.OnDependencyChangedValue();
    MultiplierChangedValue.Raise();
}

float Property::StaticMultiplier() const {
    float product = 1;
    // Sources are read as float; one holding another type would give 0 and wipe out the product.
    // Without sources the result is 1.
    for (const Property* source : _multipliers) product *= source->GetValue<float>();
    return product;
}

float Property::ApplyMultipliers(float value) const {
    const float scaled = value * StaticMultiplier();
    if (!_buffs) return scaled;
    // With a value of 10, a static multiplier of 1.5, a buff total of 1.2 and a sum of 3, this
    // gives 15, then 18, then 21.
    const float multiplied = scaled * _buffs->Mul.GetModifiersTotalValue(scaled);
    return multiplied + _buffs->Sum.GetModifiersTotalValue(1);
}

// The level selects only the table entry; equipment, multipliers and buffs count as they are now.
std::string Property::GetValueAsString(int forLevel) const {
    return VisitTyped(_config,
                      [&]<class T>(const PropertyGeneric<T>&) { return ValueText(CalcTotalValue<T>(forLevel)); });
}

std::string Property::ToString() const {
    return _group.ToString() + "_" + EnumName(Id());
}

std::string Property::GetStatsString() const {
    return VisitTyped(_config, [&]<class T>(const PropertyGeneric<T>&) {
        const std::string name = EnumName(Id());
        const std::string base = ValueText(GetBaseValue<T>());
        // "None" tells an absent link from equipment that adds up to zero.
        const std::string equipment = _equipment.empty() ? "None" : ValueText(GetEquipmentValue<T>());
        if (PropertyNumber<T>) {
            return fmt::format("'{}' : base ({}), equip ({}), sMul ({}), dMul ({}), dAdd({}), total ({})", name, base,
                               equipment, _multipliers.empty() ? "None" : ValueText(StaticMultiplier()),
                               ValueText(_buffs ? _buffs->Mul.GetModifiersTotalValue(1) : 1.f),
                               ValueText(_buffs ? _buffs->Sum.GetModifiersTotalValue(0) : 0.f), GetValueAsString());
        }
        if (std::same_as<T, bool> || std::same_as<T, Vec2> || std::same_as<T, Template>) {
            return fmt::format("'{}' : base ({}), equip ({}), total ({})", name, base, equipment, GetValueAsString());
        }
        return fmt::format("'{}' : base (?), equip (?), total (?)", name);
    });
}

}  // namespace model
