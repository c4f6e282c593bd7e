#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Template.h"
#include "model/entity/EntityDescription.h"

namespace model {

/// How a property's table gives the value of a level. With None there is no table, only the base value.
enum class UpgradeMethod { None, Const, PercentageOfBase, AddPercentageToBase };

/// The value types that add up, take percentages and can be buffed.
template <class T>
concept PropertyNumber = std::same_as<T, float> || std::same_as<T, int>;

/// The text of a property's value, as descriptions and the debug console show it.
std::string ValueText(float value);
std::string ValueText(int value);
std::string ValueText(bool value);
std::string ValueText(const Vec2& value);
std::string ValueText(const Vec3& value);
std::string ValueText(const std::string& value);
std::string ValueText(const Template& value);
std::string ValueText(const EntityDescription& value);

template <class T>
class PropertyGeneric;

/// The configuration of one property, whatever its value type.
class PropertyBase {
public:
    virtual ~PropertyBase() = default;

    /// The raw table entry, which for the percentage methods is the percentage itself.
    virtual std::string GetUpgradeStringByIndex(int index) const = 0;
    virtual int GetUpgradesAmount() const = 0;

    /// Null when the property holds another type.
    template <class T>
    const PropertyGeneric<T>* As() const {
        return dynamic_cast<const PropertyGeneric<T>*>(this);
    }

    PropertyId Id = PropertyId::None;
    /// Float properties of the same entity that scale this one. Only numbers have any.
    std::vector<PropertyAddress> Multipliers;
};

/// A base value and a table with one entry per level; levels beyond the table use its last entry.
template <class T>
class PropertyGeneric final : public PropertyBase {
public:
    using Value = T;

    T ForLevel(int level) const {
        if (Method == UpgradeMethod::None) return BaseValue;
        if (Method == UpgradeMethod::Const) return Entry(level);
        if constexpr (PropertyNumber<T>) {
            const float share = static_cast<float>(BaseValue * Entry(level)) * 0.01f;
            const bool isAdded = Method == UpgradeMethod::AddPercentageToBase;
            return static_cast<T>(isAdded ? static_cast<float>(BaseValue) + share : share);
        } else {
            throw std::logic_error(
                fmt::format(R"(T is not supporting "{}" calculation method)",
                            Method == UpgradeMethod::PercentageOfBase ? "PercentageOfBase" : "AddPercentageToBase"));
        }
    }

    std::string GetUpgradeStringByIndex(int index) const override {
        return ValueText(Method == UpgradeMethod::None ? BaseValue : Entry(index));
    }
    int GetUpgradesAmount() const override { return static_cast<int>(Upgrades.size()); }

    T BaseValue{};
    UpgradeMethod Method = UpgradeMethod::None;
    std::vector<T> Upgrades;

private:
    T Entry(int level) const { return Upgrades.at(std::min(std::max(level, 0), GetUpgradesAmount() - 1)); }
};

using PropertyFloat = PropertyGeneric<float>;
using PropertyInt = PropertyGeneric<int>;
using PropertyBool = PropertyGeneric<bool>;
using PropertyVector2 = PropertyGeneric<Vec2>;
using PropertyVector3 = PropertyGeneric<Vec3>;
using PropertyString = PropertyGeneric<std::string>;
/// A sprite is known by its name.
using PropertySprite = PropertyString;
using PropertyObjectTemplate = PropertyGeneric<Template>;
using LocalizationProperty = PropertyGeneric<EntityDescription>;

}  // namespace model
