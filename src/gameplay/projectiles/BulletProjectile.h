#pragma once

#include "engine/render/effects/TrailRenderer.h"
#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

/// A shot that damages what is within its radius where it lands. It is the kind that the car's guardians can block.
class BulletProjectile : public BaseProjectile {
public:
    struct Settings {
        BaseProjectile::Settings Base;
        /// May be empty.
        Ref<TrailRenderer> Trail;
    };
    explicit BulletProjectile(const Settings& settings) : BaseProjectile(settings.Base), _trail(settings.Trail) {}

protected:
    void OnSetupEnded() override;
    void OnFlightEnded(bool withCollision, Collider* other) override;

private:
    Ref<TrailRenderer> _trail;
};

}  // namespace gameplay
