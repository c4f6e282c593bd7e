#pragma once

#include "engine/core/Event.h"
#include "foundation/modifiers/ModifiersHandler.h"
#include "model/entity/config/PropertyConfig.h"

namespace model {

/// One value of a group. A number is ((table + equipment) x static multipliers) x dynamic multiplier + dynamic sum;
/// any other type is the first linked equipment value, or else the table's.
/// Reading it as another type than it holds gives that type's default.
class Property : public Tracked {
public:
    Property(const PropertyBase& config, PropertyGroup& parentGroup);
    ~Property() override;

    PropertyId Id() const { return _config.Id; }
    const PropertyBase& Config() const { return _config; }

    /// Buffs that scale the value: its total starts at 1, so a constant modifier of 0.2 is +20 %.
    ModifiersHandler& DynamicMulMod();
    /// Buffs that are added last.
    ModifiersHandler& DynamicSumMod();

    template <class T>
    T GetValue() const {
        return CalcTotalValue<T>(_level);
    }

    /// The table's value alone.
    template <class T>
    T GetForLevel(int level) const {
        const auto* typed = _config.As<T>();
        return typed ? typed->ForLevel(level) : T{};
    }

    template <class T>
    T GetBaseValue() const {
        return GetForLevel<T>(_level);
    }

    template <class T>
    T GetEquipmentValue() const;

    /// The two values added up, or the one that is there.
    template <class T>
    static T GetValuesSum(const Property* a, const Property* b, bool throwIfNull);

    std::string GetValueAsString() const { return GetValueAsString(_level); }
    std::string GetValueAsString(int forLevel) const;
    std::string GetUpgradeStringByIndex(int index) const { return _config.GetUpgradeStringByIndex(index); }
    int GetUpgradesAmount() const { return _config.GetUpgradesAmount(); }
    std::string GetStatsString() const;
    std::string ToString() const;
    /// The properties that scale this one; empty when there are none.
    std::span<const PropertyAddress> TryGetMultipliers() const { return _config.Multipliers; }

    /// The level, a buff or a static multiplier changed.
    Event<> ValueChanged;
    /// A buff or a static multiplier changed.
    Event<> MultiplierChangedValue;

private:
    friend class PropertyGroup;
    struct Buffs;

    void Initialize(Entity& entity);
    void SetLevel(int level);
    void SetEquipment(const PropertyGroup& equip);
    void RemoveEquipment(const PropertyGroup& equip);
    void OnMultiplierGroupValueChanged();

    template <class T>
    T CalcTotalValue(int forLevel) const;
    float StaticMultiplier() const;
    float ApplyMultipliers(float value) const;
    Buffs& GetBuffs();

    const PropertyBase& _config;
    PropertyGroup& _group;
    int _level = 0;
    std::vector<const Property*> _equipment;
    std::vector<const Property*> _multipliers;
    /// Made at the first use: most properties are never buffed, and enemies are made by the hundred.
    std::unique_ptr<Buffs> _buffs;
};

template <class T>
T Property::GetEquipmentValue() const {
    if (_equipment.empty() || !_config.As<T>()) return T{};
    if constexpr (PropertyNumber<T>) {
        T sum{};
        for (const Property* linked : _equipment) sum += linked->GetValue<T>();
        return sum;
    } else {
        return _equipment.front()->GetValue<T>();
    }
}

template <class T>
T Property::CalcTotalValue(int forLevel) const {
    const auto* typed = _config.As<T>();
    if (!typed) return T{};
    if constexpr (PropertyNumber<T>) {
        return static_cast<T>(ApplyMultipliers(static_cast<float>(typed->ForLevel(forLevel) + GetEquipmentValue<T>())));
    } else {
        return _equipment.empty() ? typed->ForLevel(forLevel) : GetEquipmentValue<T>();
    }
}

template <class T>
T Property::GetValuesSum(const Property* a, const Property* b, bool throwIfNull) {
    if (!a && !b) return throwIfNull ? throw std::invalid_argument("There is no property to sum") : T{};
    if (!a || !b) return (a ? a : b)->GetValue<T>();
    if (!a->_config.As<T>() || !b->_config.As<T>()) throw std::invalid_argument("The properties differ in type");
    if constexpr (PropertyNumber<T>) {
        return a->GetValue<T>() + b->GetValue<T>();
    } else {
        throw std::logic_error(R"(T is not supporting "GetValuesSum")");
    }
}

}  // namespace model
