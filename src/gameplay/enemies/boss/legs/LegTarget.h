#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace gameplay {

/// A foot that stays planted while its parent moves, and steps along a curve when it is told to.
class LegTarget final : public Component {
public:
    struct Settings {
        /// Steps per second.
        float StepSpeed = 5;
        /// How far it may fall behind.
        float StepLength = 0.3f;
        /// The lift over the step's progress.
        Curve StepCurve;
    };
    explicit LegTarget(Settings settings) : _settings(std::move(settings)) {}

    float StepLength() const { return _settings.StepLength; }
    const Vec3& Position() const { return _position; }
    bool IsMoving() const { return _movement.IsActive; }
    /// Begins a step, or aims the one under way anew.
    void MoveTo(const Vec3& targetPosition);

    Event<> StepEnded;

private:
    struct Movement {
        bool IsActive = false;
        float Progress = 0;
        Vec3 FromPosition{0};
        Vec3 ToPosition{0};
    };

    void OnCreate() override { _restPosition = Object().LocalPosition(); }
    void OnEnable() override;
    void OnUpdate() override;
    /// The body may have moved on since the update.
    void OnLateUpdate() override { Object().SetPosition(_position); }

    Settings _settings;
    Movement _movement;
    Vec3 _position{0};
    Vec3 _restPosition{0};
};

}  // namespace gameplay
