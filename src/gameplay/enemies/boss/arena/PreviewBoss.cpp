/*
 * Plays the intro and holds its caller until both waits are over; the camera's blend is looked at
 * only after the animation has stopped.
 */
#include "gameplay/enemies/boss/arena/PreviewBoss.h"

#include "engine/camera/CameraBrain.h"
#include "engine/di/Container.h"

namespace gameplay {

void PreviewBoss::Inject(Container& container) {
    _commonCamera = container.Resolve<CommonCamera>();
}

Task PreviewBoss::PlayPreview() {
    _animation->Play();
    co_await WaitWhile([this] { return _animation->IsPlaying(); });
    co_await WaitWhile([this] { return _commonCamera->CameraBrain().IsBlending(); });
}

}  // namespace gameplay
