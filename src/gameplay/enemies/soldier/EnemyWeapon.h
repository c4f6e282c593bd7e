#pragma once

#include "engine/physics/Listeners.h"
#include "model/entity/PropertyHandler.h"

namespace gameplay {

/// A soldier's blow. With a trigger on its object, a car that runs into it spoils the next one.
class EnemyWeapon : public PropertyHandler, public ITriggerListener {
public:
    explicit EnemyWeapon(PropertyGroupId id = PropertyGroupId::JustAGun) : PropertyHandler(id) {}

    virtual void Attack(SceneObject& target);
    void UpdateProperties() override;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    float _damage = 0;
    bool _isCanAttack = true;
};

}  // namespace gameplay
