#pragma once

namespace foundation {

/// A run-time change of a number, tagged with the object that set it.
class Modifier {
public:
    Modifier(const void* setter, float value) : Setter(setter), Value(value) {}
    virtual ~Modifier() = default;

    virtual float CalculateValue(float referenceValue) const = 0;

    /// Only ever compared, never followed.
    const void* Setter;
    float Value;
};

using ModifierPtr = std::shared_ptr<Modifier>;

/// Contributes a constant.
class AddModifier final : public Modifier {
public:
    using Modifier::Modifier;
    float CalculateValue(float) const override { return Value; }
};

/// Contributes a share of the reference value.
class MultiplyModifier final : public Modifier {
public:
    using Modifier::Modifier;
    float CalculateValue(float referenceValue) const override { return Value * referenceValue; }
};

}  // namespace foundation
