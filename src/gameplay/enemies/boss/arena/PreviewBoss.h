#pragma once

#include "engine/feedback/FeedbackPlayer.h"
#include "gameplay/player/CommonCamera.h"

namespace gameplay {

/// A boss's intro.
class PreviewBoss final : public Component {
public:
    explicit PreviewBoss(FeedbackPlayer& animation) : _animation(animation) {}

    /// Ends when the intro has played and the camera has arrived.
    Task PlayPreview();

private:
    void Inject(Container& container) override;

    Ref<FeedbackPlayer> _animation;
    Ref<CommonCamera> _commonCamera;
};

}  // namespace gameplay
