/*
 * Starts and stops the clip player, and swaps clips at the physics step after the request.
 */
#include "gameplay/enemies/soldier/AnimatorController.h"

namespace gameplay {

void AnimatorController::SetActive(bool value) {
    if (!_settings.Animation) return;
    if (value) {
        _settings.Animation->Play();
    } else {
        // A change still waiting for its step would start a clip again after the stop.
        _change.Cancel();
        _settings.Animation->Stop();
    }
}

Task AnimatorController::ChangeAtNextStep(std::string animName) {
    co_await NextPhysicsStep();
    _settings.Animation->Stop();
    const auto clip = std::ranges::find(_settings.Clips, animName, &KeyValue<std::string, std::string>::Key);
    if (clip != _settings.Clips.end()) _settings.Animation->Play(clip->Value);
}

}  // namespace gameplay
