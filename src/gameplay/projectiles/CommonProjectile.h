#pragma once

#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

/// A projectile that explodes where its flight ends and damages everything within its radius.
class CommonProjectile : public BaseProjectile {
public:
    struct Settings {
        BaseProjectile::Settings Base;
        /// Both may be empty. The first is scaled to the blast's diameter.
        Template FlightStartedParticle;
        Template ExplosionParticle;
        bool SetExplosionDiameterAsScaleParticle = false;
    };
    explicit CommonProjectile(const Settings& settings) : BaseProjectile(settings.Base), _settings(settings) {}

protected:
    void OnSetupEnded() override;
    void OnFlightEnded(bool withCollision, Collider* other) override;
    /// Deals the damage of the explosion.
    virtual void Blast(const Vec3& centre);

private:
    Settings _settings;
};

}  // namespace gameplay
