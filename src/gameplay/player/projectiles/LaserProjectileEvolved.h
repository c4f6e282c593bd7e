#pragma once

#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

/// Flies to its target, then raises a cage of rays around the point it was fired from. The cage turns and shrinks to
/// nothing, hurting whatever stands at its edge.
class LaserProjectileEvolved final : public BaseProjectile {
public:
    struct Settings {
        BaseProjectile::Settings Base;
        /// One ray.
        Template LaserTemplate;
        /// A child that marks the cage's edge, sized for a radius of 1; may be empty.
        Ref<SceneObject> Ring;
    };
    explicit LaserProjectileEvolved(const Settings& settings) : BaseProjectile(settings.Base), _settings(settings) {}

private:
    void OnSetupEnded() override;
    void OnFlightEnded(bool withCollision, Collider* other) override;

    Task ActivateLaserCage();
    void SpawnRays();
    void ShowCage(bool isShown);
    void SetRaysPosition(float radius, float normDuration);
    void ApplyDamage(float currentDuration, float frequency, float radius);

    Settings _settings;
    std::vector<Ref<SceneObject>> _rays;
    Vec3 _startPosition{0};
    int _attacksAmount = 0;
};

}  // namespace gameplay
