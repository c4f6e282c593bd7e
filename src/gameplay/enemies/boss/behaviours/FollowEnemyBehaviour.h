#pragma once

#include "engine/animation/Animator.h"
#include "gameplay/enemies/boss/ai/UAIBehaviour.h"

namespace gameplay {

/// Runs after the car while that is within the boss's aggressive range; the nearer it is, the keener.
class FollowEnemyBehaviour final : public UAIBehaviour {
public:
    static constexpr const char* RunStateName = "Run";
    static constexpr const char* AnimParamIsRunning = "IsRunning";
    static constexpr const char* AnimParamMovementSpeed = "MovementSpeed";

    struct Settings {
        float ScoreFactor = 0.2f;
        Ref<engine::Animator> Animator;
    };
    explicit FollowEnemyBehaviour(Settings settings) : _settings(settings) {}

    float Evaluate(const UAIContext& context) override;
    void Enter() override;
    void Exit() override;

private:
    Task Follow(float maxSpeed);

    Settings _settings;
    /// The inner and the outer radius.
    Vec2 _aggressiveRange{0};
};

}  // namespace gameplay
