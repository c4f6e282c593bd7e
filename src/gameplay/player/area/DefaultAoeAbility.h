#pragma once

#include "gameplay/player/abilities/AbilityBase.h"
#include "gameplay/player/detection/SphereObjectsDetector.h"

namespace gameplay {

class Enemy;

/// Pulses damage at the foot soldiers around the car whenever its cooldown has passed.
class DefaultAoeAbility : public AbilityBase {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::None;
        const AudioData* ShootAudioData = nullptr;
        /// The effect on every soldier hit; may be empty. A LightningArc on it is drawn from this object.
        Template ProjectileTemplate;
        Ref<SphereObjectsDetector> ObjectsDetector;
        /// Shown for as long as the car has the weapon, pauses included.
        Ref<SceneObject> View;
    };
    explicit DefaultAoeAbility(const Settings& settings) : AbilityBase(settings.Id), _settings(settings) {}

    void UpdateProperties() override;

    Event<> Pulsed;

protected:
    void Activate() override;
    void Deactivate() override;
    virtual void PreDamageAction(Enemy&) {}

    float _radius = 0;

private:
    Task AttackSequence();
    bool IsCooldownEnded() const;
    bool TryAttack();
    void Strike(Enemy& enemy);

    Settings _settings;
    float _cooldown = 0;
    float _damage = 0;
    int _parallelTargetsAmount = 0;
    std::vector<Ref<Collider>> _targets;
    /// In real time, so a pause counts towards the cooldown.
    double _lastShootTime = 0;
    TaskScope _attackRoutine{this};
};

}  // namespace gameplay
