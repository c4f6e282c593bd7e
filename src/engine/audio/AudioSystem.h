#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Samples.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioOutput;
class AudioSource;

/// Keeps the playing sources' time and, when there is an output, makes them heard. It starts without one.
/// The main camera is the listener; while there is none, every sound is heard as if it were near.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Plays through the sound card from now on; a machine without one stays silent.
    void OpenDevice();

    /// Mixes into memory instead, frame by frame, taking up every sound where it is.
    void StartCapture();
    /// What was mixed since StartCapture, in stereo.
    Samples StopCapture();

    AudioMixer Mixer;
    /// Scales everything that is heard.
    float ListenerVolume = 1;
    /// For picking clips and pitches, so that sounds never change the course of a game.
    RandomStream Variation;

private:
    friend class AudioSource;

    struct Playback {
        Ref<AudioSource> Source;
        /// A sound begins at the end of the frame that started it.
        bool HasBegun = false;
    };

    struct Capture {
        std::unique_ptr<AudioOutput> Output;
        Samples Recording;
        double Seconds = 0;
    };

    /// Gives the new playback's voice id.
    uint64_t Enlist(AudioSource& source);
    /// Falls silent until the next frame, which takes every sound up again where it was.
    void Hush();
    void Update();
    void AdvancePlaybacks();
    void SendVoices();
    AudioOutput* Output() const;

    std::vector<Playback> _playbacks;
    uint64_t _lastVoiceId = 0;
    std::unique_ptr<AudioOutput> _device;
    std::unique_ptr<Capture> _capture;
};

}  // namespace engine
