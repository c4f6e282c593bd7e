/*
 * Each drift value reported by the movement core is compared with a threshold on both sides, and
 * the result switches the particles and trails. The component listens only while it is enabled.
 */
#include "gameplay/player/view/CarDriveEffects.h"

namespace gameplay {
namespace {

void SetPlaying(ParticleSystem& effect, bool isPlaying) {
    // Acts only on a change, so an effect that is already playing is not started again by every
    // report.
    if (isPlaying != effect.IsPlaying()) isPlaying ? effect.Play() : effect.Stop();
}

}  // namespace

void CarDriveEffects::OnEnable() {
    _settings.MovementCore->Drifting.Subscribe(this, &CarDriveEffects::CheckDriftValue);
}

void CarDriveEffects::OnDisable() {
    _settings.MovementCore->Drifting.Unsubscribe(this);
}

void CarDriveEffects::CheckDriftValue(float value) {
    const bool isGrounded = _settings.MovementCore->IsGrounded();
    const bool driftsRight = isGrounded && value > _settings.DriftThreshold;
    const bool driftsLeft = isGrounded && value < -_settings.DriftThreshold;
    SetPlaying(*_settings.RightUp, driftsRight);
    SetPlaying(*_settings.LeftUp, driftsLeft);
    // With a threshold of 0.4, a drift of 0.6 on the ground leaves the right dust on and turns the
    // left off. In the air both are off.
    SetPlaying(*_settings.RightDown, isGrounded && !driftsLeft);
    SetPlaying(*_settings.LeftDown, isGrounded && !driftsRight);
    for (const Ref<TrailRenderer>& trail : _settings.DriftsTrails) trail->SetEmitting(driftsLeft || driftsRight);
}

}  // namespace gameplay
