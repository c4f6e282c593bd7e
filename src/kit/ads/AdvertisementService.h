#pragma once

#include "engine/async/Task.h"
#include "kit/ads/AdvertisementServiceConfig.h"
#include "kit/ads/IAdsProvider.h"
#include "kit/ads/IAdvertisementService.h"
#include "kit/ads/IConsentSource.h"

namespace kit {

class IntentService;

/// Starts the ads provider and plays its rewarded videos. The game is silent and stands still while one plays.
class AdvertisementService final : public IAdvertisementService {
public:
    AdvertisementService(IntentService& intentService, AdvertisementServiceConfig config, IAdsProvider& provider,
                         IConsentSource& consent);

    void PrepareService();
    void PlayRewarded(std::function<void()> shownCallback, std::function<void()> failedCallback = {},
                      std::string place = {}) override;
    bool HasVideo() const override { return !_isRewardDue && _provider.HasRewardedVideo(); }

    Event<bool> OnVideoStateChanged;
    /// Raised after a request's shown callback.
    Event<> RewardedShown;

private:
    void ReportConsent();
    void RegisterVideoHandlers();
    void OnRewarded();
    void OnClosed();
    void OnShowFailed();
    Task Preload();
    Task Reward();

    IntentService& _intentService;
    AdvertisementServiceConfig _config;
    IAdsProvider& _provider;
    IConsentSource& _consent;
    std::string _place;
    std::function<void()> _shownCallback;
    std::function<void()> _failedCallback;
    /// No video is offered meanwhile: it would take this one's reward, or get past a limit that has not counted it.
    bool _isRewardDue = false;
    TaskScope _tasks{this};
};

}  // namespace kit
