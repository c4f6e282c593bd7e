/*
 * Decides whether a control reacts, from its own flag and the groups around it.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/graphics/Groups.h"

namespace engine {

bool Control::TakesInput() const {
    if (!_isInteractable || !IsActiveAndEnabled()) return false;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // One group that is not interactable, on this object or an ancestor, is enough to block
        // it.
        if (const auto* group = object->Get<CanvasGroup>(); group && !group->IsInteractable()) return false;
    }
    return true;
}

void Control::SetInteractable(bool isInteractable) {
    // The flag is stored before the call, so the handler reads the new value.
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) OnInteractableChanged();
}

}  // namespace engine
