#pragma once

#include "engine/scene/Component.h"
#include "model/entity/Entity.h"

namespace model {

/// A component driven by one property group. While it is enabled it hears of every change of the group's values.
class PropertyHandler : public Component {
public:
    explicit PropertyHandler(PropertyGroupId id) : _id(id) {}

    PropertyGroupId Id() const { return _id; }
    bool IsBound() const { return static_cast<bool>(_group); }
    /// The bound group and its entity; both throw while there is none.
    PropertyGroup& Group() const { return *_group; }
    Entity& ParentEntity() const { return *_parentEntity; }

    /// Binds the entity's group of this id. The owner calls it before the component is enabled; nothing is read yet.
    virtual void InitializePropertyGroup(Entity& parentEntity);
    /// Copies the values it needs from the group.
    virtual void UpdateProperties() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PropertyGroupId _id;
    Ref<PropertyGroup> _group;
    Ref<Entity> _parentEntity;
    /// Differs from the bound group after a new binding, until the next enabling.
    Ref<PropertyGroup> _followedGroup;
};

}  // namespace model
