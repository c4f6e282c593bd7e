/*
 * Keeps one source's position in its clip and works out how it is heard at a given moment. Play
 * signs the source up with the audio system, which then calls Advance once a frame and VoiceFor
 * whenever it sends voices to the output. The position follows the clock alone, so a source that
 * is muted or crowded out still ends on time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float SpeedOfSound = 343;
/// Sources are often moved in jumps, so their speed is averaged over about this many seconds.
constexpr float SpeedSmoothing = 0.3f;

// With distances 1 and 500, the logarithmic curve gives 0.25 at 4 and stays at 0.002 from 500 on,
// while the other two reach 0 there.
float Rolloff(const PlaybackOptions& options, float distance) {
    if (distance <= options.MinDistance) return 1;
    const float left = 1 - InverseLerp(options.MinDistance, options.MaxDistance, distance);
    switch (options.RolloffMode) {
        case AudioRolloffMode::Linear: return left;
        case AudioRolloffMode::Custom: return glm::smoothstep(0.f, 1.f, left);
        default: return options.MinDistance / std::min(distance, options.MaxDistance);
    }
}

}  // namespace

void AudioSource::SetClip(const AudioClip* clip) {
    if (std::exchange(_clip, clip) != clip) Stop();
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled() || _clip->Length() <= 0) return;
    // Comes first because it throws for an unknown mixer group, which then leaves the source as it
    // was.
    _voiceId = World::Get<AudioSystem>().Enlist(*this);
    _isPlaying = true;
    _time = 0;
    // Without this, a move made between two playbacks would count as speed and bend the pitch.
    _lastDistance.reset();
    _recedingSpeed = 0;
}

// Needs a clip, which a playing source has. Looping keeps the overshoot: 2.5 seconds into a clip
// of 2 becomes 0.5.
void AudioSource::Advance(float seconds) {
    _time += seconds * std::max(Pitch, 0.f);
    if (_time < _clip->Length()) return;
    _isPlaying = Options.Loop;
    _time = Options.Loop ? std::fmod(_time, _clip->Length()) : 0;
}

Voice AudioSource::VoiceFor(const SceneObject* listener) {
    Voice voice{.Id = _voiceId,
                .Clip = _clip,
                .Time = PlaybackTime(),
                .Loop = Options.Loop,
                .Gain = Options.Mute || Pitch <= 0 ? 0 : Clamp01(Options.Volume),
                .Pitch = std::max(Pitch, 0.f),
                .Pan = Options.StereoPan};
    if (listener && Options.SpatialBlend > 0) {
        const Vec3 offset = Object().Position() - listener->Position();
        const float distance = glm::length(offset);
        // The cosine is 1 for a spread of 0, 0 for 180 and -1 for 360.
        const float side = glm::dot(Normalized(offset), listener->Right()) * std::cos(glm::radians(Options.Spread / 2));
        voice.Gain *= Lerp(1.f, Rolloff(Options, distance), Options.SpatialBlend);
        voice.Pitch *= Lerp(1.f, DopplerShift(distance), Options.SpatialBlend);
        voice.Pan = Lerp(voice.Pan, side, Options.SpatialBlend);
    }
    voice.Pan = std::clamp(voice.Pan, -1.f, 1.f);
    return voice;
}

// Changes state, so it should run once per frame and source. The first call has no earlier
// distance and counts as standing still. Receding at 34.3 a second with a level of 1 settles at 1
// / 1.1, a pitch of about 0.91.
float AudioSource::DopplerShift(float distance) {
    const float receded = distance - std::exchange(_lastDistance, distance).value_or(distance);
    _recedingSpeed += (receded - _recedingSpeed * Time::UnscaledDeltaTime()) / SpeedSmoothing;
    return 1 / std::clamp(1 + Options.DopplerLevel * _recedingSpeed / SpeedOfSound, 0.5f, 2.f);
}

}  // namespace engine
