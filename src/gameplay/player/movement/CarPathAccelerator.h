#pragma once

#include "engine/path/CurvedPath.h"
#include "engine/physics/Listeners.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

class PBMovementCore;

/// A trigger, such as a ramp's, that takes a car over and drives it along a path for a fixed time.
class CarPathAccelerator final : public Component, public ITriggerListener {
public:
    struct Settings {
        /// Along this object's axes. Only its shape counts: the car follows it from wherever it enters.
        CurvedPath Path;
        float Duration = 1;
        /// Turns the car's visible body along the path.
        bool SetRotation = true;
        /// When given, the path is turned by the car's entry angle, kept within this range of degrees.
        std::optional<Vec2> EntryAngleRange;
        /// When given, only cars that enter within this range of degrees are taken.
        std::optional<Vec2> CullingRange;
        const AudioData* StartInteractionSound = nullptr;
        const AudioData* EndInteractionSound = nullptr;
    };
    explicit CarPathAccelerator(Settings settings) : _settings(std::move(settings)) {}

    /// Whether a car that enters at this angle is taken.
    bool Cull(float entryAngle) const;

private:
    void Inject(Container& container) override;
    void OnTriggerEnter(Collider& other) override;
    Task Direct(Ref<PBMovementCore> car);

    Settings _settings;
    Ref<AudioPlayer3D> _audioPlayer;
};

}  // namespace gameplay
