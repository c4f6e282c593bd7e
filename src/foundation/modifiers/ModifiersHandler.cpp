/*
 * Keeps a list of shared modifiers and sums what they contribute for a reference value. No total
 * is stored: ValueChanged only says that the list has changed. Writing to a modifier's own Value
 * raises no event, though the next total includes it.
 */
#include "foundation/modifiers/ModifiersHandler.h"

namespace foundation {

void ModifiersHandler::AddModifier(ModifierPtr modifier) {
    _modifiers.push_back(std::move(modifier));
    ValueChanged.Raise();
}

ModifierPtr ModifiersHandler::SetConstantModifier(const void* setter, float value) {
    // Qualified, because inside this class the plain name means the method.
    ModifierPtr modifier = std::make_shared<foundation::AddModifier>(setter, value);
    AddModifier(modifier);
    return modifier;
}

ModifierPtr ModifiersHandler::SetVariableModifier(const void* setter, float normalizedValue) {
    ModifierPtr modifier = std::make_shared<MultiplyModifier>(setter, normalizedValue);
    AddModifier(modifier);
    return modifier;
}

bool ModifiersHandler::RemoveModifier(const ModifierPtr& modifier) {
    const auto found = std::ranges::find(_modifiers, modifier);
    if (found == _modifiers.end()) return false;
    _modifiers.erase(found);
    // Raised after the erase, so that a listener who asks for the total gets the new one.
    ValueChanged.Raise();
    return true;
}

void ModifiersHandler::RemoveModifierBySetter(const void* setter) {
    const auto isTheirs = [setter](const ModifierPtr& modifier) { return modifier->Setter == setter; };
    // One event, however many entries go.
    if (std::erase_if(_modifiers, isTheirs) > 0) ValueChanged.Raise();
}

// A constant 5 and a variable 0.2 give 5 + 20 = 25 for a reference of 100; the reference itself is
// not added.
float ModifiersHandler::GetModifiersTotalValue(float referenceValue) const {
    double total = 0;
    for (const ModifierPtr& modifier : _modifiers) total += modifier->CalculateValue(referenceValue);
    return static_cast<float>(total);
}

}  // namespace foundation
