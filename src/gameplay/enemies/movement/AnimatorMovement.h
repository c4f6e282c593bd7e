#pragma once

#include "engine/scene/Component.h"
#include "gameplay/enemies/movement/IMovementController.h"

namespace gameplay {

/// Lets the root motion of the Animator on or under its object carry it, as long as any movement is asked for.
class AnimatorMovement final : public Component, public IMovementController {
public:
    struct Settings {
        float SpeedMultiplier = 1;
    };
    explicit AnimatorMovement(Settings settings) : _settings(settings) {}

    void Move(const Vec3& velocity, bool lookForward) override;
    void Look(const Vec3& direction) override { _requiredForward = direction; }

private:
    void OnCreate() override;
    void OnRootMoved(const Vec3& delta);

    Settings _settings;
    Vec3 _requiredVelocity{0};
    std::optional<Vec3> _requiredForward;
};

}  // namespace gameplay
