#pragma once

#include "engine/core/Event.h"

namespace kit {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

/// One ad that was shown.
struct AdImpression {
    std::string Network;
    /// "rewarded_video", "interstitial" or "banner".
    std::string Unit;
    /// In US dollars.
    std::optional<double> Revenue;
};

/// Hears of impressions on a thread of the provider's.
class IImpressionListener {
public:
    virtual ~IImpressionListener() = default;
    virtual void ImpressionHandle(const AdImpression& impression) = 0;
};

/// Whoever supplies the ads. Its events are raised on the main thread.
class IAdsProvider : public Tracked {
public:
    /// In lower case.
    virtual std::string_view PlatformName() const = 0;
    virtual void SetConsent(bool isGranted) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void Start(std::string_view applicationKey, std::span<const AdUnit> units) = 0;
    virtual void SetApplicationPaused(bool isPaused) = 0;
    /// Logs how the provider is set up.
    virtual void RunSelfCheck() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool HasRewardedVideo() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void AddImpressionListener(std::weak_ptr<IImpressionListener> listener) = 0;

    Event<> Initialized;
    Event<bool> AvailabilityChanged;
    // A video that is watched to its end raises these five in turn; one that is closed early skips the two in the
    // middle.
    Event<> VideoOpened;
    Event<> VideoStarted;
    Event<> VideoEnded;
    Event<> VideoRewarded;
    Event<> VideoClosed;
    Event<> VideoShowFailed;
};

}  // namespace kit
