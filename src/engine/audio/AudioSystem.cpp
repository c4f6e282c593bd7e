/*
 * Runs once a frame in the presentation phase: it moves the playing sources on in time, then hands
 * the output a fresh list of voices. The output is the capture while there is one, otherwise the
 * device, and time passes for the sources even with neither. Sources sign up through Enlist and
 * drop out of the list once they stop or are gone.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Lifecycle.h"

namespace engine {

AudioSystem::AudioSystem() : Variation(World::Current().Options().Seed) {
    World::At(Phase::Presentation).Subscribe(this, &AudioSystem::Update);
    Lifecycle::Get().PauseChanged.Subscribe(this, [this](bool isSuspended) {
        if (isSuspended) Hush();
    });
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    if (!_device) _device = AudioOutput::OpenDevice();
    if (!_device) Log::Warning("No sound device: the game will be silent");
}

void AudioSystem::Hush() {
    if (AudioOutput* output = Output()) output->Play({});
}

void AudioSystem::StartCapture() {
    // Has to happen while Output still means the device, which would otherwise get no more calls
    // and keep its voices sounding.
    Hush();
    _capture = std::make_unique<Capture>(AudioOutput::OpenLoopback());
    // Update renders before it sends, so without this the first captured frame would be silent.
    SendVoices();
}

Samples AudioSystem::StopCapture() {
    if (!_capture) throw std::logic_error("Sound is not being captured");
    return std::move(std::exchange(_capture, nullptr)->Recording);
}

uint64_t AudioSystem::Enlist(AudioSource& source) {
    if (!Mixer.HasGroup(source.Options.Output))
        throw std::invalid_argument(fmt::format("No mixer group \"{}\" to play into", source.Options.Output));
    // A restarted source keeps a single entry. Its new id makes the output start a new channel
    // rather than adjust the old one.
    std::erase_if(_playbacks, [&source](const Playback& playback) { return playback.Source.Get() == &source; });
    _playbacks.push_back({.Source = source});
    return ++_lastVoiceId;
}

void AudioSystem::Update() {
    // Renders the time that has just passed with the voices sent last frame, before any source
    // moves on.
    if (_capture) _capture->Output->Render(_capture->Recording, _capture->Seconds += Time::UnscaledDeltaTime());
    AdvancePlaybacks();
    // The frame that learns of a suspension still runs, and must not wake the voices that were just hushed.
    if (Output() && !Lifecycle::Get().IsSuspended()) SendVoices();
}

void AudioSystem::AdvancePlaybacks() {
    for (Playback& playback : _playbacks) {
        AudioSource* source = playback.Source.Get();
        // The exchange stands first so that it happens for every entry. A new playback is marked
        // here without being advanced, and so is first sent at time 0.
        if (!std::exchange(playback.HasBegun, true) || !source || !source->IsPlaying()) continue;
        source->Advance(Time::UnscaledDeltaTime());
        // Has to come before SendVoices, which leaves this voice out and would cut off what the
        // output has yet to play.
        if (!source->IsPlaying() && Output()) Output()->RingOut(source->_voiceId);
    }
    std::erase_if(_playbacks,
                  [](const Playback& playback) { return !playback.Source || !playback.Source->IsPlaying(); });
}

// Needs an output, which both callers make sure of.
void AudioSystem::SendVoices() {
    std::vector<AudioSource*> sources;
    for (const Playback& playback : _playbacks) {
        if (playback.HasBegun && playback.Source && playback.Source->IsPlaying())
            sources.push_back(playback.Source.Get());
    }
    if (sources.size() > AudioOutput::MaxVoices) {
        std::ranges::sort(sources, {}, [](const AudioSource* source) {
            // Among equal priorities the lower id wins, so sounds already playing are not cut off
            // by newer ones.
            return std::pair(source->Options.Priority, source->_voiceId);
        });
        sources.resize(AudioOutput::MaxVoices);
    }

    const Camera* camera = Camera::Main();
    const SceneObject* listener = camera ? &camera->Object() : nullptr;
    std::vector<Voice> voices;
    for (AudioSource* source : sources) {
        Voice& voice = voices.emplace_back(source->VoiceFor(listener));
        voice.Gain *= Mixer.Gain(source->Options.Output) * Clamp01(ListenerVolume);
    }
    Output()->Play(voices);
}

AudioOutput* AudioSystem::Output() const {
    return _capture ? _capture->Output.get() : _device.get();
}

}  // namespace engine
