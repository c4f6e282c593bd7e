#pragma once

#include "engine/animation/ClipPlayer.h"
#include "foundation/collections/KeyValue.h"

namespace gameplay {

/// Plays a soldier's clips by key.
class AnimatorController final : public Component {
public:
    struct Settings {
        Ref<ClipPlayer> Animation;
        /// The name of the model's clip for each key.
        std::vector<KeyValue<std::string, std::string>> Clips;
    };
    explicit AnimatorController(Settings settings) : _settings(std::move(settings)) {}

    /// Takes effect at the next physics step. A key without a clip leaves the animation stopped.
    void ChangeAnimation(std::string animName) { _change.Restart(ChangeAtNextStep(std::move(animName))); }
    /// Plays the default clip, or stops.
    void SetActive(bool value);

private:
    Task ChangeAtNextStep(std::string animName);

    Settings _settings;
    TaskScope _change{this};
};

}  // namespace gameplay
