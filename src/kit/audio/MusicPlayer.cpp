/*
 * Plays a scene's music without a break by swapping two sources. PlayLoop picks a track,
 * cross-fades to it, sleeps until the next fade is due and starts over; with no track left to play
 * it falls silent. A scene load or a forced track changes what NextTrack finds.
 */
#include "kit/audio/MusicPlayer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "kit/audio/AudioServiceConfig.h"

namespace kit {

MusicPlayer::MusicPlayer(SceneObject& serviceObject, const AudioServiceConfig& config)
    : _config(config),
      _agent(serviceObject.AddChild("Music Player").Add<MusicPlayerAgent>()),
      _currentlyPlayingSource(_agent->Object().Add<AudioSource>()),
      _otherSource(_agent->Object().Add<AudioSource>()) {
    World::Get<Scenes>().SceneLoaded.Subscribe(this, &MusicPlayer::OnSceneLoaded);
}

void MusicPlayer::ForcePlayTrack(const AudioData* track) {
    // Null lifts the force, as NextTrack then falls back to the scene's themes.
    _forcedTrack = track;
    ForceChangeTrack();
}

void MusicPlayer::ForceChangeTrack() {
    if (_agent) _playLoop.Restart(PlayLoop());
}

void MusicPlayer::OnSceneLoaded(const std::string& scene) {
    _currentScene = scene;
    DisableForcedTrack();
}

Task MusicPlayer::PlayLoop() {
    while (const AudioData* track = NextTrack()) {
        CrossFadeTo(*track);
        // CrossFadeTo has swapped the sources, so this is the new track's clip.
        const float length = _currentlyPlayingSource->Clip()->Length();
        const float transition = _config.MusicTransitionDuration;
        // Wakes early enough for the fades to overlap: a clip of 60 seconds with a transition of 2
        // waits 58. A clip no longer than the transition plays out whole.
        co_await Delay(length > transition ? length - transition : length);
    }
    Silence();
}

const AudioData* MusicPlayer::NextTrack() const {
    if (_forcedTrack) return _forcedTrack;
    const auto scene = std::ranges::find(_config.ScenesThemes, _currentScene, &SceneThemes::SceneName);
    if (scene == _config.ScenesThemes.end() || scene->Themes.empty()) return nullptr;
    return scene->Themes[World::Get<AudioSystem>().Variation.Range(0, static_cast<int>(scene->Themes.size()))];
}

void MusicPlayer::CrossFadeTo(const AudioData& track) {
    // First, so that a track that cannot be played leaves the current one alone.
    track.ConfigureSource(*_otherSource);
    _otherSource->Play();

    // Fades still running from the last change would write to the same two volumes as the new
    // ones.
    _agent->StopRoutines();
    _agent->StartRoutine(FadeOut(_currentlyPlayingSource));
    _agent->StartRoutine(Fade(_otherSource, 1));
    // The fades hold their sources by value, so the swap does not redirect them.
    std::swap(_currentlyPlayingSource, _otherSource);
}

void MusicPlayer::Silence() {
    // A fade that still ran would bring the volume back.
    _agent->StopRoutines();
    _currentlyPlayingSource->Options.Volume = 0;
    _otherSource->Stop();
}

Task MusicPlayer::Fade(Ref<AudioSource> source, float target) const {
    const float start = source->Options.Volume;
    const float duration = _config.MusicTransitionDuration;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        source->Options.Volume = Lerp(start, target, elapsed / duration);
        co_await NextFrame();
    }
    // The last frame seldom lands on the end, so the target is set exactly. A duration of 0 skips
    // the loop and comes straight here.
    source->Options.Volume = target;
}

Task MusicPlayer::FadeOut(Ref<AudioSource> source) const {
    co_await Fade(source, 0);
    source->Stop();
}

}  // namespace kit
