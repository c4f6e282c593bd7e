/*
 * Takes over the velocity of a car that enters, and its visible rotation if so set, one physics
 * step at a time, then hands both back. The entry angle is read once, before the car is moved.
 */
#include "gameplay/player/movement/CarPathAccelerator.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "foundation/math/MathExt.h"
#include "gameplay/player/movement/PBMovementCore.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

bool CarPathAccelerator::Cull(float entryAngle) const {
    return !_settings.CullingRange ||
           MathExt::InRange(entryAngle, _settings.CullingRange->x, _settings.CullingRange->y);
}

void CarPathAccelerator::Inject(Container& container) {
    _audioPlayer = container.Resolve<AudioService>().Player3D();
}

void CarPathAccelerator::OnTriggerEnter(Collider& other) {
    auto* car = other.Object().Get<PBMovementCore>();
    if (!car) return;
    Run(Direct(car));
    if (car->IsGrounded()) _audioPlayer->Play(_settings.StartInteractionSound, Object());
}

Task CarPathAccelerator::Direct(Ref<PBMovementCore> car) {
    const float entryAngle = SignedAngle(Object().Forward(), car->Object().Forward(), Axis::Up);
    if (!Cull(entryAngle)) co_return;

    const std::optional<Vec2>& range = _settings.EntryAngleRange;
    // With a range of -30 to 30, an entry at 50 degrees turns the path by 30.
    const Quat turn = AngleAxis(range ? std::clamp(entryAngle, range->x, range->y) : 0, Axis::Up) * Object().Rotation();
    // One constant speed covers the path in the duration: a length of 20 in 2 seconds gives 10.
    const float speed = _settings.Path.Length() / _settings.Duration;
    const auto isDriving = [car] { return car && car->Object().IsActive(); };
    for (float time = 0; time <= _settings.Duration && isDriving();) {
        // A pause holds the path time still, so the car resumes where it stopped.
        if (!car->IsPaused()) {
            const Vec3 direction = turn * _settings.Path.DirectionAt(time / _settings.Duration);
            // A time of 0 schedules no end, so the velocity holds between steps.
            car->ForceSetVelocity(direction * speed, 0);
            if (_settings.SetRotation) car->ForceSetDirection(LookRotation(direction));
            time += Time::FixedDeltaTime;
        }
        co_await NextPhysicsStep();
    }
    if (!car) co_return;
    car->RemoveForcedVelocity(0);
    car->RemoveForcedRotation();

    // When the path ends in the air, the end sound waits for the landing.
    co_await WaitUntil([&] { return !isDriving() || car->IsGrounded(); });
    if (isDriving()) _audioPlayer->Play(_settings.EndInteractionSound, Object());
}

}  // namespace gameplay
