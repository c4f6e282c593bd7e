/*
 * Turns a sound's settings into a ready source. Clip and pitch are drawn anew on each call, so
 * repeated plays of one sound can differ.
 */
#include "kit/audio/AudioData.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace kit {

namespace {

constexpr float HighestPitch = 3;

float Draw(float min, float max) {
    return World::Get<AudioSystem>().Variation.Range(min, max);
}

}  // namespace

float AudioData::Pitch() const {
    return Draw(PitchMin, PitchMax);
}

const AudioClip& AudioData::GetClip() const {
    if (AudioClips.empty()) throw std::runtime_error("Missing audio clip in " + Name);
    double total = 0;
    for (const ClipWrapper& clip : AudioClips) total += clip.Probability;

    // Walks the weights until the draw is used up. With weights 1 and 3 a draw of 2.5 passes the
    // first clip, becomes 1.5 and picks the second.
    float drawn = Draw(0, static_cast<float>(total));
    for (const ClipWrapper& clip : AudioClips) {
        if (drawn <= clip.Probability) return clip.AudioClip;
        drawn -= clip.Probability;
    }
    // Rounding can carry the very highest draw past the last weight.
    return std::ranges::max_element(AudioClips, {}, &ClipWrapper::Probability)->AudioClip;
}

void AudioData::ConfigureSource(AudioSource& source) const {
    source.SetClip(&GetClip());
    source.Options = static_cast<const PlaybackOptions&>(*this);
    source.Pitch = Pitch();
}

void AudioData::Validate() {
    MinDistance = std::max(std::min(MinDistance, 0.99f * MaxDistance), 0.f);
    MaxDistance = std::max(MaxDistance, 0.01f);
    // The upper pitch is settled first because the lower one is then capped by it: a range of 4 to
    // 2 becomes 3 to 3.
    PitchMax = std::min(std::max(PitchMax, PitchMin), HighestPitch);
    PitchMin = std::min(std::max(PitchMin, -HighestPitch), PitchMax);
    for (ClipWrapper& clip : AudioClips) clip.Probability = std::max(clip.Probability, 0.f);
}

}  // namespace kit
