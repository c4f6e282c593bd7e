#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Samples.h"

namespace engine {

/// Writes a mono sine wave of amplitude 0.25.
AudioClip MakeTone(const std::filesystem::path& folder, int hertz, float seconds);

/// Captures what is mixed while `action` runs frames.
Samples Record(const std::function<void()>& action);

/// The amplitude of one frequency in one channel of a stereo recording, 1 being full scale.
float AmplitudeOf(const Samples& recording, float hertz, int channel = 0);
/// The root mean square of a recording, in decibels below full scale.
float Loudness(const Samples& recording);
/// The largest sample, 1 being full scale.
float Peak(const Samples& recording);

}  // namespace engine
