#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

/// A thrown projectile that burns where it lands, damaging everything in its radius at a fixed frequency.
class PersistentDamageProjectile : public BaseProjectile {
public:
    struct Settings {
        BaseProjectile::Settings Base;
        bool RotateDuringFlight = true;
        /// On a child, sized for a diameter of 1; may be empty.
        Ref<ParticleSystem> PersistentEffect;
        /// Heard while it burns; the impact sound when null.
        const AudioData* BurnAudioData = nullptr;
    };
    explicit PersistentDamageProjectile(const Settings& settings)
        : BaseProjectile(settings.Base), _settings(settings) {}

    Event<> PersistentDamageStart;
    Event<> PersistentDamageEnd;

protected:
    void OnSetupEnded() override;
    void OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos, float normalizedFlightDuration) override;
    void OnFlightEnded(bool withCollision, Collider* other) override;

    /// Seconds of burning.
    float _duration = 0;

private:
    void OnCreate() override;
    void OnDisable() override { ReturnSoundAgent(); }

    Task Burn();
    void ApplyDamage();
    void Suicide();
    void ReturnSoundAgent();

    Settings _settings;
    float _frequency = 1;
    Quat _persistentEffectInitialRotation = NoRotation;
};

}  // namespace gameplay
