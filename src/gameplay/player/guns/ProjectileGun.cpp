/*
 * Fires volleys at the detector's best target. AwaitTarget waits out the cooldown and sets _target
 * and _targetPos before each shot; ShotSequence is the course of one shot, which may first correct
 * _targetPos by prediction or announce it with a warning zone. Projectiles and zones come from the
 * pool, and the callback given to a projectile returns both when it arrives.
 */
#include "gameplay/player/guns/ProjectileGun.h"

#include "engine/core/OnExit.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/effects/WarningZone.h"

namespace gameplay {
namespace {

/// The watched way is divided by a time this much shorter, so a led shot lands a little ahead of its target.
constexpr float LeadSurplusTime = 0.2f;

}  // namespace

void ProjectileGun::UpdateProperties() {
    _cooldown = Group().Get<float>(PropertyId::Cooldown);
    _radius = Group().Get<float>(PropertyId::CastRadius);
    _shotInterval = Group().Get(PropertyId::Delay, 0.f);
    _projectilesAmount = Group().Get(PropertyId::MaxAmount, 1);
    _projectileTemplate = Group().Get<Template>(PropertyId::Template);
}

bool ProjectileGun::IsCooldownEnded() const {
    // Uses the same clock that ShotSequence stamps _lastShootTime with; the difference means
    // nothing if only one of them is changed.
    return _pauseService->TimeSinceLevelLoadWithoutPauseTime() - _lastShootTime > _cooldown;
}

void ProjectileGun::Activate() {
    if (CanActivate()) _activation.Restart(AwaitTarget());
}

Task ProjectileGun::AwaitTarget() {
    while (true) {
        co_await WaitUntil([this] { return IsCooldownEnded(); }, Wait::Poll::EachStep);
        for (int shot = 0; shot < _projectilesAmount; ++shot) {
            std::array<Ref<Collider>, 1> best;
            // Asked anew for each shot, so a volley moves on to another target when one falls.
            // With nobody in range it keeps its place and tries again after a scan period.
            while (_gunSettings.ObjectsDetector->TryGetSorted(_radius, best) == 0)
                co_await Delay(_gunSettings.ObjectsDetector->UpdateFrequency());
            _target = best.front()->Object();
            _targetPos = _target->Position();
            UpdateGunView();
            Shoot();
            co_await Delay(_shotInterval);
        }
        Reload();
        // An empty volley has neither waited nor restarted the cooldown.
        if (_projectilesAmount < 1) co_await NextPhysicsStep();
    }
}

Task ProjectileGun::ShotSequence() {
    // Stamped before any wait, so the time spent on prediction and warning counts towards the
    // cooldown. Each shot of a volley stamps it again.
    _lastShootTime = _pauseService->TimeSinceLevelLoadWithoutPauseTime();
    if (_gunSettings.PredictEnemyTrajectory) co_await RecalculateTargetPosWithPredict();
    if (_gunSettings.ShowWarningZone) {
        co_await CreateAnnouncedProjectile();
    } else {
        CreateProjectile();
    }
    co_await Delay(_gunSettings.ShootDelay);
    PlayShootEffect();
}

Task ProjectileGun::RecalculateTargetPosWithPredict() {
    const float projectileSpeed = Group().Get<float>(PropertyId::Speed);
    const Vec3 before = _target->Position();
    co_await Delay(_gunSettings.PredictDelay);

    // A target that fell meanwhile is in the pool, or has been sent out again far away: aim where it stood.
    if (!_target || !_target->IsActive()) co_return;
    const Vec3 now = _target->Position();
    // Leaves _targetPos as AwaitTarget set it.
    if (glm::distance(before, now) > _radius) co_return;

    // PredictDelay must be greater than LeadSurplusTime, or the divisor is zero or negative. With
    // a delay of 0.7, a way of 1 gives a speed of 1 / 0.5 = 2. At distance 10 and projectile speed
    // 20 the flight takes 0.5, so the aim lies 1 ahead of the target.
    const Vec3 velocity = (now - before) / (_gunSettings.PredictDelay - LeadSurplusTime);
    _targetPos = now + velocity * (glm::distance(Object().Position(), now) / projectileSpeed);
}

Task ProjectileGun::CreateAnnouncedProjectile() {
    Ref<SceneObject> zone = ShowWarning();
    // Gives the zone back however this coroutine ends, unless a projectile has taken it over: the
    // exchange below empties zone, so it is not returned twice.
    const OnExit returnUnusedZone([&zone, pool = _scenePool, source = _gunSettings.WarningZoneTemplate] {
        if (zone && pool) pool->Return(*zone, source);
    });
    co_await NextPhysicsStep();
    BaseProjectile* const projectile = CreateProjectile();
    // A projectile that is missing or already inactive takes no zone, which then stays with the
    // guard above.
    if (projectile && projectile->Object().IsActive())
        _activeWarningParticles.push_back({projectile, std::exchange(zone, nullptr)});
}

BaseProjectile& ProjectileGun::SpawnProjectile() {
    auto& projectile = _scenePool->Get<BaseProjectile>(_projectileTemplate);
    // The template is copied, since a level-up may change the gun's while the projectile flies.
    const auto onArrived = [gun = Ref(this), pool = _scenePool, &projectile, source = _projectileTemplate] {
        // The gun may be gone before its projectile arrives; the projectile still goes back to the
        // pool.
        if (gun) gun->ReturnActiveWarningParticle(projectile);
        pool->Return(projectile, source);
    };
    projectile.Object().SetActive(true);
    projectile.Setup(_targetPos, onArrived, Group(), *_gunSettings.ProjectileParent, _gunSettings.TargetLayerMask,
                     DamageDealerType::Player);
    return projectile;
}

SceneObject& ProjectileGun::ShowWarning() {
    SceneObject& zone = ShowWarningZone(*_scenePool, _gunSettings.WarningZoneTemplate, _targetPos,
                                        Group().Get<float>(PropertyId::ProjectileExplosionRadius));
    zone.Require<ParticleSystem>().Play();
    return zone;
}

void ProjectileGun::ReturnActiveWarningParticle(BaseProjectile& projectile) {
    const auto shown = std::ranges::find(_activeWarningParticles, Ref(projectile), &WarningZone::Projectile);
    // Normal for a projectile fired without a warning, which was never listed.
    if (shown == _activeWarningParticles.end()) return;
    if (shown->Zone) _scenePool->Return(*shown->Zone, _gunSettings.WarningZoneTemplate);
    _activeWarningParticles.erase(shown);
}

}  // namespace gameplay
