#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Samples.h"

namespace engine {

/// One playback as it is to be heard at this moment.
struct Voice {
    /// Tells one playback from every other.
    std::uint64_t Id = 0;
    const AudioClip* Clip = nullptr;
    /// Where in the clip to begin if the output has not played this voice before.
    float Time = 0;
    bool Loop = false;
    float Gain = 1;
    float Pitch = 1;
    /// From -1, left, to 1, right.
    float Pan = 0;
};

/// Mixes voices through a limiter, to the sound card or into memory.
class AudioOutput {
public:
    static constexpr size_t MaxVoices = 96;

    /// Empty when the machine has no sound device.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// Makes these the voices that sound: starts the new ones, adjusts the known ones and stops the rest.
    void Play(std::span<const Voice> voices);
    /// Lets a voice that the game's clock has seen out play to its end, for after a long frame the device is behind.
    void RingOut(std::uint64_t voiceId);
    /// For a loopback output: mixes on until the recording is that long.
    void Render(Samples& recording, double seconds);

private:
    struct State;
    explicit AudioOutput(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace engine
