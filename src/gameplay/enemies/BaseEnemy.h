#pragma once

#include "engine/scene/Component.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/enemies/IEnemy.h"

namespace engine {
class Rigidbody;
}
namespace foundation {
class RendererVisibleObserver;
}
namespace model {
struct InteractiveObjectConfig;
}

namespace gameplay {

class Health;
class InteractiveObjectsSpawner;

/// What soldiers and enemy cars share: an entity for each life, a health, a drop, and the pause.
class BaseEnemy : public Component, public IEnemy {
public:
    struct Settings {
        Ref<gameplay::Health> Health;
        EnemyType Type = EnemyType::BasicEnemy;
        int AimPriority = 0;
        Ref<RendererVisibleObserver> VisibleObserver;
    };
    explicit BaseEnemy(Settings settings) : _baseSettings(std::move(settings)) {}

    /// Starts a life, before the object is switched on; a living enemy is moved and keeps its hit points.
    /// `intObjectConfig` is the pick-up it drops, or null.
    virtual void Setup(const Vec3& spawnPos, SceneObject& target, const EntityConfig& config,
                       const InteractiveObjectConfig* intObjectConfig, InteractiveObjectsSpawner& intObjectSpawner,
                       int entityInitialLevel);

    SceneObject& GetSceneObject() const final { return Object(); }
    const EntityConfig& GetEntityConfig() const final { return GetEntity().Config(); }
    Entity& GetEntity() const final;
    EnemyType GetEnemyType() const final { return _baseSettings.Type; }
    void KillInstantly(bool spawnIo, DamageDealerType killedBy) final;
    SceneObject& Transform() const final { return Object(); }
    int AimPriority() const final { return _baseSettings.AimPriority; }

    Health& GetHealth() const;
    void SetPaused(bool isPaused) override;
    bool IsPaused() const { return _isPaused; }

protected:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Drops the pick-up and announces the death, which usually takes the enemy back to the pool.
    virtual void OnDied(DamageDealerType killedBy);

    Ref<SceneObject> _target;
    Ref<PauseService> _pauseService;
    Ref<Rigidbody> _rigidbody;

private:
    Settings _baseSettings;
    std::unique_ptr<Entity> _entity;
    const InteractiveObjectConfig* _intObjectConfig = nullptr;
    Ref<InteractiveObjectsSpawner> _intObjectSpawner;
    bool _isSetuped = false;
    bool _isPaused = false;
};

}  // namespace gameplay
