/*
 * Switches the blocker on once a rewarded video has been shown, and off after the advertisement
 * service's reward delay.
 */
#include "ui/menu/VideoRewardGuard.h"

#include "engine/di/Container.h"
#include "kit/ads/IAdvertisementService.h"

namespace ui {

void VideoRewardGuard::Inject(Container& container) {
    // Restart drops a block still running, so its timer cannot lift the new one early.
    container.Resolve<IAdvertisementService>().RewardedEventShown.Subscribe(this,
                                                                            [this] { _blocking.Restart(Block()); });
}

Task VideoRewardGuard::Block() {
    _blocker->SetActive(true);
    co_await Delay(IAdvertisementService::RewardDelay);
    _blocker->SetActive(false);
}

}  // namespace ui
