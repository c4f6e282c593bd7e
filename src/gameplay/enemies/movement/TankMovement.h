#pragma once

#include "engine/scene/Component.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/enemies/movement/IMovementController.h"

namespace gameplay {

/// Drives only where its hull already points, and turns hull and turret at limited rates.
class TankMovement final : public Component, public IMovementController {
public:
    struct Settings {
        /// It moves while its heading is less than this many degrees off.
        float TurningThreshold = 15;
        /// Both speeds are in degrees per second.
        float RotationSpeed = 90;
        Ref<SceneObject> TankTower;
        float TowerRotationSpeed = 180;
    };
    explicit TankMovement(Settings settings) : _settings(std::move(settings)) {}

    void Move(const Vec3& velocity, bool lookForward) override;
    /// Turns the turret.
    void Look(const Vec3& direction) override;
    bool CanMoveWithoutTurning(const Vec3& to) const;
    /// Turns the hull.
    void TurnToDirection(const Vec3& direction);

private:
    void Inject(Container& container) override;
    void Turn(SceneObject& part, const Vec3& direction, float maxSpeed) const;

    Settings _settings;
    Ref<PauseService> _pauseService;
};

}  // namespace gameplay
