/*
 * Runs an audio source on behalf of one client at a time. Play claims the agent, configures and
 * starts the source, then launches Follow, which loops until the client reference is empty or, for
 * a one-shot, the sound has ended. Follow finishes in Return, which stops the source, drops the
 * claim and hands the agent back to its host. The two playback events tell listeners when to work
 * out the priority multiplier again.
 */
#include "kit/audio/Player3DAgent.h"

#include "kit/audio/AudioPlayer3D.h"

namespace kit {

namespace {
// Floor for the wait in Follow: a requested rate of 0 becomes 0.01.
constexpr float ShortestSynchronizeRate = 0.01f;
}

Player3DAgent::Player3DAgent(AudioPlayer3D& host, AudioSource& source) : _host(host), _audioSource(source) {}

void Player3DAgent::SetVolume(float volume) {
    _userVolumeMultiplier = volume;
    UpdateVolume();
}

void Player3DAgent::SetPriorityVolumeMultiplier(float multiplier) {
    _priorityVolumeMultiplier = multiplier;
    UpdateVolume();
}

void Player3DAgent::Play(const AudioData* data, SceneObject& client, bool returnAfterPlay, bool synchronizePosition,
                         float synchronizeRate) {
    // The same client may play again without a Return; another is refused until Return clears
    // _isBusy.
    if (_isBusy && _currentClient.Get() != &client) throw std::logic_error("Request from side client");
    _currentClient = client;
    _isBusy = true;
    _data = data;
    try {
        Configure();
        _audioSource->Play();
    } catch (...) {
        // Nobody else holds a one-shot's agent, so it would be lost to the pool.
        if (returnAfterPlay) Return();
        throw;
    }
    // On a replay the earlier Follow must end, or two loops would both add to _busyDuration.
    StopRoutines();
    StartRoutine(Follow(returnAfterPlay, synchronizePosition, std::max(synchronizeRate, ShortestSynchronizeRate)));
    (IsPlaying() ? PlaybackStarted : PlaybackStopped).Raise(*this);
}

void Player3DAgent::Configure() {
    if (!_data) return _audioSource->SetClip(nullptr);
    _data->ConfigureSource(*_audioSource);
    UpdateVolume();
}

void Player3DAgent::Stop() {
    if (!_audioSource) return;
    _audioSource->Stop();
    StopRoutines();
    PlaybackStopped.Raise(*this);
}

void Player3DAgent::Return() {
    Stop();
    _currentClient = nullptr;
    _isBusy = false;
    _busyDuration = 0;
    _userVolumeMultiplier = 1;
    if (_host) _host->ReturnPlayer(*this);
}

std::string Player3DAgent::ToString() const {
    return fmt::format("{} {}", Object().Name(), VolumePriority());
}

Task Player3DAgent::Follow(bool returnAfterPlay, bool synchronizePosition, float rate) {
    while (_currentClient) {
        if (synchronizePosition) Object().SetPosition(_currentClient->Position());
        if (returnAfterPlay && !IsPlaying()) break;
        co_await Delay(rate);
        _busyDuration += rate;
    }
    Return();
}

void Player3DAgent::UpdateVolume() {
    // With user volume 0.5 and a sound's 0.8 the source gets 0.4, or 0 while muted by priority.
    if (_data && _audioSource)
        _audioSource->Options.Volume = _userVolumeMultiplier * _priorityVolumeMultiplier * _data->Volume;
}

}  // namespace kit
