#pragma once

#include "engine/models/ModelInstance.h"

namespace engine {

/// Plays one clip of a model at a time, for looks alone: it costs nothing until a frame is drawn, and the nodes take
/// the pose only while that lasts. Where the game needs a clip's events or its moving nodes, use an Animator.
class ClipPlayer : public Component {
public:
    struct Settings {
        Ref<ModelInstance> Model;
        /// Empty for the one that the model marks as its default.
        std::string DefaultClip;
    };
    explicit ClipPlayer(Settings settings);

    /// Starts the default clip from its beginning, when there is one.
    void Play();
    /// Starts a clip from its beginning. Throws when the model has none of that name.
    void Play(std::string_view clipName);
    /// The model keeps the pose it has, as it does at the end of a clip that does not loop.
    void Stop();
    bool IsPlaying() const;

    /// Seconds into the clip; they keep counting over the passes of a loop.
    double ClipTime() const;
    void SetClipTime(double time);

private:
    friend class ClipPoser;

    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
    const Clip* _clip = nullptr;
    /// The clip was at `_markedTime` when the game's clock read `_markedAt`.
    double _markedTime = 0;
    double _markedAt = 0;
    bool _isRunning = false;
    bool _isListed = false;
};

}  // namespace engine
