/*
 * Adds a sine swing that shrinks with the time left to the target's local position, taking out the
 * previous offset first so that movement from elsewhere survives.
 */
#include "engine/feedback/PositionShaker.h"

#include "engine/core/Time.h"

namespace engine {

void PositionShaker::OnDisable() {
    // Otherwise the rest of the shake would carry over to the next enabling.
    _timeLeft = 0;
    Displace(Vec3(0));
}

void PositionShaker::OnUpdate() {
    if (!IsShaking()) return;
    _timeLeft = std::max(0.f, _timeLeft - Time::DeltaTime());
    const float swing = std::sin((_settings.Duration - _timeLeft) * _settings.Frequency * 2 * Pi);
    Displace(_settings.MainDirection * (_settings.Range * swing * _timeLeft / _settings.Duration));
}

void PositionShaker::Displace(const Vec3& offset) {
    Target().SetLocalPosition(Target().LocalPosition() - _offset + offset);
    _offset = offset;
}

}  // namespace engine
