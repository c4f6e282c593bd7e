/*
 * Drives a beam attack in physics steps. Each step records the target's position, aims by the
 * oldest one on record, draws the beam to whatever the ray hits and, once the preparation time is
 * over, burns a prop or hurts a target there. Enter fills the history before the loop starts, and
 * Exit takes down the visuals and the sound.
 */
#include "gameplay/enemies/boss/lasers/LaserGun.h"

#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/enemies/boss/lasers/LaserView.h"
#include "gameplay/enemies/movement/IMovementController.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

namespace {

constexpr float AimingWidth = 0.1f;
constexpr float FiringWidth = 0.4f;
constexpr float AimHeight = 0.5f;
constexpr float AimBeyond = 2;
constexpr float SoundSynchronizeRate = 0.2f;

}  // namespace

void LaserGun::Inject(Container& container) {
    AttackBehaviour::Inject(container);
    _player = container.Resolve<AudioService>().Player3D();
}

void LaserGun::Enter() {
    BeginAttack();
    // A trail of 0.5 s with steps of 0.02 s needs 25 entries; at least one must exist, as Aim uses
    // front() and back().
    const int steps = std::max(static_cast<int>(_settings.FlightSpeed / Time::FixedDeltaTime), 1);
    _targetPositionsHistory.assign(steps, EnemyTransform().Position());
    _settings.LineRenderer->SetStartWidth(AimingWidth);
    _settings.LineRenderer->SetEnabled(true);
    _audioAgent = _player->TryGetAgent(AudioPriority::High);
    Hum(_settings.LaserAimAudio);
    StartRoutine(Beam());
}

void LaserGun::Exit() {
    AttackBehaviour::Exit();
    // Beam leaves the visuals on when it ends, so they are switched off here for a finished attack
    // and a broken-off one alike.
    _settings.LineRenderer->SetEnabled(false);
    _settings.Particle->Stop();
    _settings.LaserTrack->Stop();
    ReturnAgent(_audioAgent);
}

Task LaserGun::Beam() {
    const float delay = Value(PropertyId::Delay);
    bool isFiring = false;
    float nextHitSlot = 0;
    for (float elapsed = 0; elapsed < Value(PropertyId::Duration); elapsed += Time::FixedDeltaTime) {
        if (elapsed > Value(PropertyId::PrepareDuration) && !std::exchange(isFiring, true)) StartFiring();

        const std::optional<CastHit> hit = Aim();
        const Vec3 end = hit ? hit->Point : _targetPositionsHistory.front();
        _settings.LineRenderer->SetPoints({_settings.LaserOrigin->Position(), end});
        _settings.LaserTrack->Object().SetPosition(end);

        if (hit && isFiring && !TryBurnProp(*hit, _settings.DestructibleObjectMask)) {
            Health* const health = HealthOf(*hit->Target);
            // Time is cut into slots of one Delay, with one hit at most in each. With a Delay of
            // 0.5, a hit at 1.2 falls in slot 2, and the next can come from 1.5 on. Missed slots
            // are not made up for.
            if (const float slot = std::floor(elapsed / delay); health && slot >= nextHitSlot) {
                nextHitSlot = slot + 1;
                health->ApplyDamage(Value(PropertyId::Damage), DamageDealerType::Enemy);
            }
        }
        co_await NextPhysicsStep();
        co_await WaitWhile([this] { return IsPaused(); }, Wait::Poll::EachStep);
    }
    FinishAttack();
}

std::optional<CastHit> LaserGun::Aim() {
    std::shift_left(_targetPositionsHistory.begin(), _targetPositionsHistory.end(), 1);
    _targetPositionsHistory.back() = EnemyTransform().Position();

    const Vec3 origin = _settings.LaserOrigin->Position();
    const Vec3 direction =
        _targetPositionsHistory.front() + AimHeight * Axis::Up - origin + AimBeyond * Object().Forward();
    Object().Require<IMovementController>().Look(VectorOps::WithY(direction, 0));
    return Physics::Raycast(origin, direction, _settings.MaxRaycastDistance, _settings.BeamLayerMask,
                            Triggers::Include);
}

Health* LaserGun::HealthOf(const Collider& collider) const {
    const SceneObject& object = collider.Object();
    // The layer and the Rigidbody must be on the struck object itself, while the Health may sit on
    // a parent.
    const bool isTarget = _attack.AttackLayer.Contains(object.GetLayer()) && object.Get<Rigidbody>();
    return isTarget ? object.GetInParent<Health>() : nullptr;
}

void LaserGun::StartFiring() {
    _settings.LineRenderer->SetStartWidth(FiringWidth);
    PrepareEnded.Raise();
    _settings.Particle->Play();
    _settings.LaserTrack->Play();
    Hum(_settings.LaserShootingAudio);
    _player->Play(_settings.LaserShootStartedAudio, Object());
}

void LaserGun::Hum(const AudioData* sound) {
    // TryGetAgent may yield none, and then the attack goes on without the hum.
    if (_audioAgent) _audioAgent->Play(sound, Object(), false, true, SoundSynchronizeRate);
}

}  // namespace gameplay
