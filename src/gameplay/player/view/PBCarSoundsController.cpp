/*
 * Two looping sounds, engine and drift, follow the car. The movement core's events store a pitch
 * and a drift amount, and the next fixed update applies them to the loops. The loops start in the
 * first fixed update that finds no engine agent, and disabling the component gives them back and
 * ends the subscriptions.
 */
#include "gameplay/player/view/PBCarSoundsController.h"

#include "engine/di/Container.h"
#include "kit/audio/AudioService.h"

namespace gameplay {
namespace {

constexpr float FollowRate = 0.2f;
constexpr float PeakSpeed = 0.95f;
constexpr float ForcedPitchFactor = 1.2f;

}  // namespace

void PBCarSoundsController::Inject(Container& container) {
    _audioPlayer = container.Resolve<AudioService>().Player3D();
    _pause = container.Resolve<PauseService>();
}

void PBCarSoundsController::StartSounds() {
    _enginePlayer3DAgent = StartLoop(_settings.EngineAudioData);
    _driftPlayer3DAgent = StartLoop(_settings.DriftingAudioData);
    _enginePitch = _driftingVolume = 0;
    // The loops may start during a pause, so the present state is taken over by hand; registering
    // covers the later changes.
    SetPaused(_pause->IsPaused());
    _pause->Register(this);

    PBMovementCore& core = *_settings.MovementCore;
    // Subscribed once the loops exist, because the handlers set volume and pitch on the agents
    // directly.
    core.Moving.Subscribe(this, &PBCarSoundsController::OnMoving);
    core.Drifting.Subscribe(this, &PBCarSoundsController::OnDrifting);
    core.ForcedVelocity.Subscribe(this, &PBCarSoundsController::OnForcedVelocity);
}

Ref<IPlayer3DAgent> PBCarSoundsController::StartLoop(const AudioData* sound) {
    const Ref<IPlayer3DAgent> agent = _audioPlayer->TryGetAgent(AudioPriority::High);
    agent->Play(sound, Object(), false, true, FollowRate);
    return agent;
}

void PBCarSoundsController::OnDisable() {
    PBMovementCore& core = *_settings.MovementCore;
    core.Moving.Unsubscribe(this);
    core.Drifting.Unsubscribe(this);
    core.ForcedVelocity.Unsubscribe(this);
    // An empty engine agent is what makes `OnFixedUpdate` start the sounds for the next life.
    ReturnAgent(_enginePlayer3DAgent);
    ReturnAgent(_driftPlayer3DAgent);
    _pause->UnRegister(this);
}

void PBCarSoundsController::OnFixedUpdate() {
    // Not on enabling: the end of a scene load takes every agent back. A pooled car starts them for each life.
    if (!_enginePlayer3DAgent) StartSounds();

    // Reading the drift also clears it, so the sound falls silent in the next step unless
    // `OnDrifting` reports again. The sign only tells the side and is dropped.
    const float drift = std::abs(std::exchange(_driftingVolume, 0));
    _driftPlayer3DAgent->SetVolume(_settings.MaxDriftingVfxVolume * Clamp01(drift * _pauseVolumeMultiplier));
    // With pitches from 0.8 to 1.6, half speed gives 1.2.
    _enginePlayer3DAgent->SetPitch(Lerp(_settings.MinEnginePitch, _settings.MaxEnginePitch, _enginePitch));
    const bool isWreck = !_settings.MovementCore->IsEnabled();
    // A wreck's engine is muted and not stopped, so it is heard again as soon as the movement core
    // is enabled.
    _enginePlayer3DAgent->SetVolume(isWreck ? 0 : 1);
}

void PBCarSoundsController::OnMoving(float normalizedSpeed) {
    _enginePitch = Clamp01(normalizedSpeed);
    if (_enginePitch <= PeakSpeed) return;
    const Curve& pattern = _settings.TruckPitchOnPeak;
    // Near top speed the pitch follows a repeating curve in place of the speed. If its last key is
    // at 2 seconds, a level time of 7 reads it at 1. The curve needs at least one key, and the
    // last must lie later than 0.
    _enginePitch = pattern.Evaluate(std::fmod(Time::SinceLevelLoad(), pattern.Keys().back().Time));
}

void PBCarSoundsController::OnForcedVelocity() {
    // Goes straight to the agent, above the normal maximum, and lasts until the next fixed update
    // sets the pitch from `_enginePitch`.
    _enginePlayer3DAgent->SetPitch(_settings.MaxEnginePitch * ForcedPitchFactor);
}

void PBCarSoundsController::OnDrifting(float value) {
    if (std::abs(value) < _settings.DriftingThreshold) {
        _driftPlayer3DAgent->SetVolume(0);
    } else {
        _driftingVolume = value;
    }
}

}  // namespace gameplay
