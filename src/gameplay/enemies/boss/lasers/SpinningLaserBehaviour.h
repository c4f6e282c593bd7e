/*
 * Declares a boss attack that keeps its beams between attacks and turns them all through one
 * object.
 */
#pragma once

#include "engine/feedback/FeedbackPlayer.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"
#include "gameplay/enemies/boss/lasers/LaserView.h"

namespace gameplay {

/// Charges up, then sweeps a star of beams around the boss.
class SpinningLaserBehaviour final : public AttackBehaviour {
public:
    struct Settings {
        AttackBehaviour::Settings Attack;
        /// The animator's state in which the charging starts.
        std::string SpinReadyAnimStateName;
        // Turned about the vertical axis during the spin; the beams follow only if LasersParent
        // turns with it.
        Ref<SceneObject> RotationTarget;
        Ref<SceneObject> LasersParent;
        // Must carry a LaserView, which CreateLasers requires of each copy.
        Template LaserViewTemplate;
        Ref<FeedbackPlayer> ChargeFeedbacks;
        Ref<FeedbackPlayer> SpinFeedbacks;
    };
    explicit SpinningLaserBehaviour(const Settings& settings) : AttackBehaviour(settings.Attack), _settings(settings) {}

    void Initialize(IUAIAgent& agent) override;
    void Enter() override { StartRoutine(Attack()); }
    void Exit() override;

private:
    void Inject(Container& container) override;

    Task Attack();
    Task Spin();
    void CreateLasers();
    void StopLasers();

    Settings _settings;
    Ref<Container> _container;
    // Empty until the first attack after each Initialize.
    std::vector<Ref<LaserView>> _lasersViews;
};

}  // namespace gameplay
