/*
 * Applies the Damage of its property group to the Health of what the car hits, credited to the
 * player. The amount is the same at any speed: OnCollisionEnter uses the stored _damage and not
 * Speed().
 */
#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pause/PauseService.h"
#include "model/entity/PropertyHandler.h"

namespace gameplay {

/// A car's ramming: hurts whatever it runs into, except during a pause.
class CollidingDamageDealer final : public PropertyHandler, public ICollisionListener {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::BumperDamage;
        Ref<Rigidbody> CarBody;
    };
    explicit CollidingDamageDealer(const Settings& settings)
        : PropertyHandler(settings.Id), _carBody(settings.CarBody) {}

    float Speed() const { return glm::length(_carBody->Velocity()); }
    void UpdateProperties() override;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Rigidbody> _carBody;
    Ref<PauseService> _pauseService;
    // A copy of the group's value, refreshed by UpdateProperties and on enabling once bound.
    float _damage = 0;
};

}  // namespace gameplay
