#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/boss/ai/UAIBehaviour.h"
#include "gameplay/health/Health.h"

namespace gameplay {

/// What a boss's attacks share: a property group, a band of distances, a cooldown and a pose.
/// An attack begins with BeginAttack and cannot be interrupted until FinishAttack.
class AttackBehaviour : public UAIBehaviour {
public:
    static constexpr const char* AnimParamAttack = "IsAttacking";

    struct Settings {
        PropertyGroupId Group = PropertyGroupId::None;
        Ref<engine::Animator> Animator;
        /// The animator's bool that is raised with "IsAttacking".
        std::string AnimatorBoolParam;
        float ScoreFactor = 1;
        LayerMask AttackLayer = Layers::Player;
    };
    explicit AttackBehaviour(Settings settings) : _attack(std::move(settings)) {}

    PropertyGroupId GroupId() const { return _attack.Group; }

    void Initialize(IUAIAgent& agent) override;
    float Evaluate(const UAIContext& context) override;
    /// Ends the attack's routines and its pose.
    void Exit() override;

protected:
    void Inject(Container& container) override;
    /// Whether the distance lies within the group's CastRadius, both ends included.
    virtual bool IsInRange(float distance) const;

    void BeginAttack();
    void FinishAttack();
    void SetPose(bool isAttacking);

    PropertyGroup& Group() const { return GroupOf(_attack.Group); }
    float Value(PropertyId id) const { return Group().Get<float>(id); }
    float Now() const { return _pauseService->TimeSinceLevelLoadWithoutPauseTime(); }
    /// Deals the group's damage within the sphere, and gives those that were hit.
    std::span<Collider*> DamageAround(const Vec3& centre, float radius);

    Settings _attack;
    Ref<PauseService> _pauseService;

private:
    float _cooldown = 0;
    float _lastAttackTime = 0;
    std::array<Collider*, 10> _targets{};
};

}  // namespace gameplay
