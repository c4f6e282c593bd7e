#pragma once

#include "gameplay/player/abilities/AbilityBase.h"
#include "gameplay/player/detection/SphereObjectsDetector.h"
#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

/// Fires volleys of its group's projectile at the best target in reach, whenever its cooldown has passed.
class ProjectileGun : public AbilityBase {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::None;
        /// For the kinds of gun that play a sound themselves; this one does not.
        const AudioData* ShootAudioData = nullptr;
        /// Where every projectile starts.
        Ref<SceneObject> ProjectileParent;
        LayerMask TargetLayerMask = Layers::Enemy;
        Ref<SphereObjectsDetector> ObjectsDetector;
        bool PredictEnemyTrajectory = false;
        bool ShowWarningZone = false;
        /// A particle system, sized for a radius of 1.
        Template WarningZoneTemplate;
        /// Seconds from a projectile's creation to the shot effect.
        float ShootDelay = 0;
        /// Seconds for which a target is watched before it is led; more than 0.2.
        float PredictDelay = 0.5f;
    };
    explicit ProjectileGun(const Settings& settings) : AbilityBase(settings.Id), _gunSettings(settings) {}

    void UpdateProperties() override;
    bool IsCooldownEnded() const;
    void SetProjectileParent(SceneObject& parent) { _gunSettings.ProjectileParent = parent; }

protected:
    void Activate() override;
    void Deactivate() override { _activation.Cancel(); }

    /// The firing loop.
    virtual Task AwaitTarget();
    /// The target of the next shot has been chosen.
    virtual void UpdateGunView() {}
    virtual void PlayShootEffect() {}
    /// A volley is over.
    virtual void Reload() {}
    /// Null from a gun whose shot is not one projectile.
    virtual BaseProjectile* CreateProjectile() { return &SpawnProjectile(); }

    /// Starts one shot at `_targetPos`, which ends with the activation.
    void Shoot() { _activation.Run(ShotSequence()); }
    /// Sends a pooled projectile to `_targetPos`; it returns to the pool by itself.
    BaseProjectile& SpawnProjectile();

    Settings _gunSettings;
    float _cooldown = 0;
    float _radius = 0;
    int _projectilesAmount = 1;
    float _shotInterval = 0;
    /// Owns the firing loop and its shots.
    TaskScope _activation{this};
    /// Shots that overlap share these two.
    Ref<SceneObject> _target;
    Vec3 _targetPos{0};

private:
    struct WarningZone {
        Ref<BaseProjectile> Projectile;
        Ref<SceneObject> Zone;
    };

    Task ShotSequence();
    Task RecalculateTargetPosWithPredict();
    Task CreateAnnouncedProjectile();
    SceneObject& ShowWarning();
    void ReturnActiveWarningParticle(BaseProjectile& projectile);

    /// In level time without pauses.
    double _lastShootTime = 0;
    Template _projectileTemplate;
    std::vector<WarningZone> _activeWarningParticles;
};

}  // namespace gameplay
