#pragma once

#include "engine/scene/Template.h"
#include "gameplay/player/perks/Perk.h"
#include "gameplay/run/pickups/InteractiveObjectsDetector.h"

namespace model {
struct InteractiveObjectConfig;
}

namespace gameplay {

/// A perk that answers with a pooled projectile, sent from its own object with its group's values.
class ProjectilePerk : public Perk {
public:
    struct Settings {
        Perk::Settings Base;
        /// Its root holds a BaseProjectile.
        Template Projectile;
        LayerMask TargetLayerMask;
    };
    explicit ProjectilePerk(const Settings& settings) : Perk(settings.Base), _settings(settings) {}

protected:
    void Spawn(const Vec3& target);
    void CastWave() { Spawn(Object().Position()); }

    /// Projectiles that have not ended yet.
    int _existingAmount = 0;

private:
    Settings _settings;
};

/// Answers a hit with a force wave, at most once in a cooldown.
class ForceWaveFromTakingDamage final : public ProjectilePerk {
public:
    using ProjectilePerk::ProjectilePerk;
    void UpdateProperties() override { _cooldown = Group().Get<float>(PropertyId::Cooldown); }

private:
    void Activate() override {
        _health->Damaged.Subscribe(this, &ForceWaveFromTakingDamage::OnObservableHealthTakingDamage);
    }
    void Deactivate() override { _health->Damaged.Unsubscribe(this); }

    void OnObservableHealthTakingDamage();
};

/// Casts a force wave for every collected pick-up of one kind.
class ForceWaveFromPickUpInteractiveObject final : public ProjectilePerk {
public:
    ForceWaveFromPickUpInteractiveObject(const Settings& settings, Ref<InteractiveObjectsDetector> detector,
                                         const InteractiveObjectConfig& triggerIo)
        : ProjectilePerk(settings), _detector(detector), _triggerIo(triggerIo) {}
    void UpdateProperties() override {}

private:
    void Activate() override;
    void Deactivate() override { _detector->IoCollected.Unsubscribe(this); }

    void OnIoCollected(const InteractiveObjectBase& collected);

    Ref<InteractiveObjectsDetector> _detector;
    const InteractiveObjectConfig& _triggerIo;
};

/// Opens a harmful zone where an enemy died, at most once in a cooldown and only so many at a time.
class AbnormalZone final : public ProjectilePerk {
public:
    using ProjectilePerk::ProjectilePerk;
    void UpdateProperties() override;

private:
    void Activate() override { _signals->Subscribe<OnEnemyDiedSignal>(this, &AbnormalZone::OnEnemyDied); }
    void Deactivate() override { _signals->Unsubscribe<OnEnemyDiedSignal>(this); }
    void OnEnemyDied(const OnEnemyDiedSignal& signal);

    int _maxAmount = 0;
};

}  // namespace gameplay
