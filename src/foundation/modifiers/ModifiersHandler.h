#pragma once

#include "engine/core/Event.h"
#include "foundation/modifiers/Modifier.h"

namespace foundation {

/// A list of modifiers and the total that they contribute.
class ModifiersHandler {
public:
    void AddModifier(ModifierPtr modifier);
    ModifierPtr SetConstantModifier(const void* setter, float value);
    ModifierPtr SetVariableModifier(const void* setter, float normalizedValue);

    /// Removes the first entry that is this very modifier; false when there is none.
    bool RemoveModifier(const ModifierPtr& modifier);
    void RemoveModifierBySetter(const void* setter);

    float GetModifiersTotalValue(float referenceValue) const;

    Event<> ValueChanged;

private:
    std::vector<ModifierPtr> _modifiers;
};

}  // namespace foundation
