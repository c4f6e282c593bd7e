#pragma once

#include "engine/math/Curve.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/player/movement/PBMovementCore.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// Drives the pitch of a car's engine by its speed, and the screech of its tyres by its drift.
class PBCarSoundsController final : public Component, public IPauseHandler {
public:
    struct Settings {
        Ref<PBMovementCore> MovementCore;
        const AudioData* EngineAudioData = nullptr;
        const AudioData* DriftingAudioData = nullptr;
        /// From 0 to 1 over time; it repeats while the car runs at top speed.
        Curve TruckPitchOnPeak{{0, 1}, {1, 1}};
        float MinEnginePitch = 1;
        float MaxEnginePitch = 1.5f;
        float MaxDriftingVfxVolume = 0.5f;
        float DriftingThreshold = 0.1f;
    };
    explicit PBCarSoundsController(Settings settings) : _settings(std::move(settings)) {}

    void SetPaused(bool isPaused) override { _pauseVolumeMultiplier = isPaused ? 0 : 1; }

private:
    void Inject(Container& container) override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    void StartSounds();
    Ref<IPlayer3DAgent> StartLoop(const AudioData* sound);
    void OnMoving(float normalizedSpeed);
    void OnForcedVelocity();
    void OnDrifting(float value);

    Settings _settings;
    Ref<AudioPlayer3D> _audioPlayer;
    Ref<PauseService> _pause;
    Ref<IPlayer3DAgent> _enginePlayer3DAgent;
    Ref<IPlayer3DAgent> _driftPlayer3DAgent;
    /// The drift reported since the last physics step.
    float _driftingVolume = 0;
    float _enginePitch = 0;
    float _pauseVolumeMultiplier = 1;
};

}  // namespace gameplay
