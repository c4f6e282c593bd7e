#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/pause/PauseService.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/enemies/boss/ai/UAIBehaviour.h"
#include "gameplay/health/Health.h"
#include "model/entity/Entity.h"
#include "model/plan/GamePlanConfig.h"

namespace gameplay {

class InteractiveObjectsSpawner;

/// A boss. In every frame of its fight it runs the behaviour on its object that scores highest, the earlier of equals.
class UAIAgentBoss final : public Component, public IUAIAgent, public IEnemy {
public:
    struct Settings {
        const EntityConfig* Config = nullptr;
        Ref<gameplay::Health> Health;
        /// Empty for the one on its object.
        Ref<engine::Animator> Animator;
        /// Off until the fight begins, so that nothing aims at the boss or hurts it before.
        Ref<Collider> Body;
        EnemyType Type = EnemyType::Boss;
        int AimPriority = 0;
        /// Plays the death, since the boss itself leaves with its arena.
        Template DeathEffect;
    };
    explicit UAIAgentBoss(Settings settings) : _settings(std::move(settings)) {}

    /// Begins the fight, at the full health of the part's level. The configuration must outlive it.
    void Setup(const PlanBossPartConfig& partConfig);
    bool IsFighting() const { return _partConfig != nullptr; }
    /// The one that was entered last; null before the first.
    UAIBehaviour* CurrentBehaviour() const { return _currentBehaviour.Get(); }
    gameplay::Health& Health() const { return *_settings.Health; }

    const UAIContext& Context() const override { return _existenceContext.value(); }
    SceneObject& GetSceneObject() const override { return Object(); }
    const EntityConfig& GetEntityConfig() const override { return *_settings.Config; }
    Entity& GetEntity() const override { return *_entity; }
    EnemyType GetEnemyType() const override { return _settings.Type; }
    SceneObject& Transform() const override { return Object(); }
    int AimPriority() const override { return _settings.AimPriority; }
    /// A boss that dies in its fight always drops its pick-ups.
    void KillInstantly(bool, DamageDealerType killedBy) override { Health().Kill(killedBy); }
    void SetPaused(bool isPaused) override;

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { EndFight(); }
    void OnUpdate() override;

    void BuildContext();
    UAIBehaviour* TryMakeDecision() const;
    void EndFight();
    void OnDied(DamageDealerType killedBy);
    void SpawnInteractiveObjects(const PlanBossPartConfig& partConfig);

    Settings _settings;
    std::unique_ptr<Entity> _entity;
    std::vector<Ref<UAIBehaviour>> _behaviours;
    Ref<UAIBehaviour> _currentBehaviour;
    std::optional<UAIContext> _existenceContext;
    Ref<SceneObject> _enemyTransform;
    Ref<PauseService> _pauseService;
    Ref<InteractiveObjectsSpawner> _ioSpawner;
    Ref<ISceneObjectPool> _pool;
    /// Null outside the fight.
    const PlanBossPartConfig* _partConfig = nullptr;
    Vec3 _restPosition{0};
    Quat _restRotation = NoRotation;
    bool _isPaused = false;
};

}  // namespace gameplay
