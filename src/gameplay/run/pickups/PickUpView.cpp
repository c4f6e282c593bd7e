/*
 * Poses an object purely from its age, which restarts at zero whenever the component is enabled,
 * so an object enabled again hops in afresh.
 */
#include "gameplay/run/pickups/PickUpView.h"

#include "engine/core/Time.h"

namespace gameplay {

namespace {

constexpr float HopSeconds = 0.35f;
constexpr float HopHeight = 1.2f;
constexpr float BobsPerSecond = 0.7f;

}  // namespace

void PickUpView::OnEnable() {
    _age = 0;
    Pose();
}

void PickUpView::OnUpdate() {
    _age += Time::DeltaTime();
    Pose();
}

void PickUpView::Pose() {
    const float hop = Clamp01(_age / HopSeconds);
    const float bob = 0.5f - 0.5f * std::cos(2 * Pi * BobsPerSecond * _age);
    // The hop is a parabola: 0 at the start, 1.2 at half time and 0 again from 0.35 s on.
    Object().SetLocalPosition(Axis::Up * (4 * HopHeight * hop * (1 - hop) + _settings.BobHeight * bob));
    Object().SetLocalRotation(AngleAxis(_settings.Spin * _age, Axis::Up));
    Object().SetLocalScale(_settings.Scale * Lerp(0.1f, 1.f, std::sqrt(hop)));
}

}  // namespace gameplay
