#pragma once

#include "engine/render/effects/LineRenderer.h"
#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

/// A laser's spot: it appears on the target and, for its lifetime, burns what lies under it at a fixed frequency.
class LaserSpot : public BaseProjectile {
public:
    struct Settings {
        BaseProjectile::Settings Base;
        /// What shows the burnt area, sized for a diameter of 1; may be empty.
        Ref<SceneObject> Area;
        /// Is kept stretched between the muzzle and the spot; may be empty.
        Ref<LineRenderer> MuzzleBeam;
    };
    explicit LaserSpot(const Settings& settings) : BaseProjectile(settings.Base), _settings(settings) {}

protected:
    /// Puts it on the target and starts its life; a subclass then starts a flight.
    void OnSetupEnded() override;
    /// Every flight starts the ticks anew.
    Task Fly() override;

private:
    void OnDisable() override { _collideRoutine.Cancel(); }
    void OnLateUpdate() override;

    Task CheckCollide();
    Task CheckLifeTime(float activityDuration);

    Settings _settings;
    float _projectilePersistentDamageFrequency = 1;
    TaskScope _collideRoutine{this};
};

/// A laser spot that wanders off from its target in random steps.
class LaserProjectile final : public LaserSpot {
public:
    using LaserSpot::LaserSpot;

private:
    void OnSetupEnded() override;
    void OnFlightEnded(bool, Collider*) override { TakeStep(); }
    void TakeStep();

    float _longestStep = 0;
};

/// A laser spot that stays where it was aimed.
class EvolvedLaserProjectile final : public LaserSpot {
public:
    using LaserSpot::LaserSpot;

private:
    void OnSetupEnded() override;
    void OnFlightEnded(bool, Collider*) override {}
};

}  // namespace gameplay
