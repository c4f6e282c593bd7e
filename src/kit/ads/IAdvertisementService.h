#pragma once

#include "engine/core/Event.h"

namespace kit {

/// Rewarded videos, one at a time. The events carry the placement of the latest request.
class IAdvertisementService : public Tracked {
public:
    /// The seconds from RewardedEventShown to the reward.
    static constexpr double RewardDelay = 1;

    Event<const std::string&> RewardedEventShow;
    Event<const std::string&> RewardedEventShown;
    /// Raised whenever a video closes, also one that was watched to its end.
    Event<const std::string&> RewardedEventCancel;

    /// `shownCallback` runs a second after the reward is earned, so it holds what may die meanwhile by Ref.
    /// `failedCallback` runs when the video cannot be shown. Without a video at hand nothing happens at all.
    virtual void PlayRewarded(std::function<void()> shownCallback, std::function<void()> failedCallback = {},
                              std::string place = {}) = 0;
    virtual bool HasVideo() const = 0;
};

}  // namespace kit
