/*
 * Binds a component to an entity's group and routes the group's change event to UpdateProperties
 * between enabling and disabling.
 */
#include "model/entity/PropertyHandler.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace model {

void PropertyHandler::InitializePropertyGroup(Entity& parentEntity) {
    // Throws when the entity lacks the group, before either reference changes.
    _group = parentEntity.GetPropertyGroup(_id);
    _parentEntity = parentEntity;
}

void PropertyHandler::OnEnable() {
    // Remembered so that OnDisable unsubscribes from the same group even after a new binding.
    _followedGroup = _group;
    if (_group) {
        _group->ValueChanged.Subscribe(this, &PropertyHandler::UpdateProperties);
    } else {
        Log::Warning("Property group in {}.{} is null", Object().Name(), TypeName(typeid(*this)));
    }
}

void PropertyHandler::OnDisable() {
    if (_followedGroup) _followedGroup->ValueChanged.Unsubscribe(this, &PropertyHandler::UpdateProperties);
}

}  // namespace model
