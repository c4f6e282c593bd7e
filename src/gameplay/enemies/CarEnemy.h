#pragma once

#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/BaseEnemy.h"

namespace gameplay {

class AbilityBase;
class CollidingDamageDealer;
class PBMovementCore;

/// An enemy car. It keeps near the player, circles a slow one, and swerves from other cars and solid props.
class CarEnemy final : public BaseEnemy {
public:
    struct Settings {
        BaseEnemy::Settings Base;
        Ref<PBMovementCore> MovementCore;
        /// Both are empty on a car that only rams.
        Ref<AbilityBase> Gun;
        /// The turret; its backward axis is turned to the target.
        Ref<SceneObject> RotatableObj;
        Ref<CollidingDamageDealer> Ram;
        /// The explosion at its death, which removes itself.
        Template FireParticleSystem;
        /// Where obstacles are looked for.
        LayerMask IgnoreLayer{Layers::Enemy, Layers::Obstacle};
        float PursuitCircleRadius = 5;
        /// Nearer than this it stops approaching.
        float StopDestination = 7;
        /// Nearer than this it drives away.
        float MinDistanceToCar = 4;
    };
    explicit CarEnemy(const Settings& settings) : BaseEnemy(settings.Base), _settings(settings) {}

    void Setup(const Vec3& spawnPos, SceneObject& target, const EntityConfig& config,
               const InteractiveObjectConfig* intObjectConfig, InteractiveObjectsSpawner& intObjectSpawner,
               int entityInitialLevel) override;
    void SetPaused(bool isPaused) override;
    PBMovementCore& MovementCore() const;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDied(DamageDealerType killedBy) override;

    Task Follow();
    void TurnTurret();
    /// None keeps the course it has.
    std::optional<Vec3> ChooseCourse() const;
    /// Another car before a solid prop, among the two nearest colliders.
    const SceneObject* FindObstacle() const;
    bool IsPlayerSlow() const;

    Settings _settings;
    Ref<Container> _container;
    Ref<PBMovementCore> _playerMovement;
    /// The corner beside the player that this car heads for.
    Vec3 _destinationMultiplier{0};
    TaskScope _following{this};
};

}  // namespace gameplay
