/*
 * After an optional spin in flight, the projectile plays its effect where it landed and burns
 * there in a coroutine. `Burn` raises the start event, loops a sound and applies damage at
 * intervals, then `Suicide` raises the end event, gives the sound back and lets the projectile
 * arrive. Disabling the object gives the sound back as well, so a burn that is cut short doesn't
 * leave its loop playing.
 */
#include "gameplay/player/projectiles/PersistentDamageProjectile.h"

#include "engine/physics/Physics.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr size_t MaxTargets = 10;
/// Degrees per second about each axis.
constexpr float SpinSpeed = 180;

}  // namespace

void PersistentDamageProjectile::OnCreate() {
    // Read at creation, before any flight has spun the parent and the effect with it;
    // `OnFlightEnded` puts it back.
    if (_settings.PersistentEffect) _persistentEffectInitialRotation = _settings.PersistentEffect->Object().Rotation();
}

void PersistentDamageProjectile::OnSetupEnded() {
    _duration = _propertyGroup->Get<float>(PropertyId::ProjectileActivityDuration);
    _frequency = _propertyGroup->Get<float>(PropertyId::ProjectilePersistentDamageFrequency);
    BaseProjectile::OnSetupEnded();
}

void PersistentDamageProjectile::OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos,
                                                float normalizedFlightDuration) {
    Object().SetPosition(PointOfFlight(startPosition, targetPos, normalizedFlightDuration));
    if (_settings.RotateDuringFlight)
        Object().SetRotation(Object().Rotation() * Euler(Vec3(SpinSpeed * Time::DeltaTime())));
}

void PersistentDamageProjectile::OnFlightEnded(bool withCollision, Collider* other) {
    BaseProjectile::OnFlightEnded(withCollision, other);
    if (const Ref<ParticleSystem> effect = _settings.PersistentEffect) {
        Object().SetRotation(NoRotation);
        effect->Object().SetRotation(_persistentEffectInitialRotation);
        // The effect is sized for a diameter of 1, so a radius of 1.5 needs a scale of 3.
        effect->Object().SetLocalScale(2 * _radius);
        effect->Play();
    }
    StartRoutine(Burn());
}

Task PersistentDamageProjectile::Burn() {
    PersistentDamageStart.Raise();
    const AudioData* sound = _settings.BurnAudioData ? _settings.BurnAudioData : _baseSettings.AudioData;
    _workPlayer3DAgent = _audioPlayer3D->PlayLoop(sound, Object());
    // A duration of 2 with a frequency of 0.5 gives four ticks, at 0, 0.5, 1 and 1.5, and ends at
    // 2. With 1 and 0.4 there are three, and the end comes at 1.2, as the last wait is not
    // shortened. The frequency must be above 0, or the loop would never end.
    for (float elapsed = 0; elapsed < _duration; elapsed += _frequency) {
        ApplyDamage();
        co_await Delay(_frequency);
    }
    if (_settings.PersistentEffect) _settings.PersistentEffect->Stop();
    Suicide();
}

void PersistentDamageProjectile::ApplyDamage() {
    std::array<Collider*, MaxTargets> targets;
    for (const Collider* target : Physics::OverlapSphere(Object().Position(), _radius, _targetLayerMask, targets)) {
        // Asked again for each target, so that the rest are spared if a hit has deactivated the
        // projectile.
        if (_isDeactivated) return;
        if (Health* health = target->Object().GetInParent<Health>()) health->ApplyDamage(_damage, _damageDealerType);
    }
}

void PersistentDamageProjectile::Suicide() {
    PersistentDamageEnd.Raise();
    ReturnSoundAgent();
    Arrive();
}

void PersistentDamageProjectile::ReturnSoundAgent() {
    ReturnAgent(_workPlayer3DAgent);
}

}  // namespace gameplay
