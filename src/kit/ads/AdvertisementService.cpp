/*
 * Runs rewarded videos by reacting to the provider's events. PrepareService connects focus, pause,
 * consent and video events and starts the provider. PlayRewarded then stores the request's
 * callbacks and asks for a video, and the events that follow settle it: a reward runs the shown
 * callback after a delay, a failed show runs the failed one.
 */
#include "kit/ads/AdvertisementService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kit/core/IntentService.h"

namespace kit {
namespace {

constexpr double InitDelay = 1;

void SetGameRunning(bool isRunning) {
    World::Get<AudioSystem>().ListenerVolume = isRunning ? 1 : 0;
    Time::SetScale(isRunning ? 1 : 0);
}

}  // namespace

AdvertisementService::AdvertisementService(IntentService& intentService, AdvertisementServiceConfig config,
                                           IAdsProvider& provider, IConsentSource& consent)
    : _intentService(intentService), _config(std::move(config)), _provider(provider), _consent(consent) {}

void AdvertisementService::PrepareService() {
    _intentService.OnFocusChanged.Subscribe(this, [this](bool hasFocus) { _provider.SetApplicationPaused(!hasFocus); });
    _intentService.OnPauseChanged.Subscribe(this, [this](bool isPaused) { _provider.SetApplicationPaused(isPaused); });
    ReportConsent();
    _consent.Changed.Subscribe(this, &AdvertisementService::ReportConsent);
    // Subscribed before Start, so that a provider that raises Initialized from within Start is
    // still heard.
    _provider.Initialized.SubscribeOnce(this, [this] { _tasks.Run(Preload()); });
    _provider.Start(_config.AndroidIdentifier, std::array{AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
    RegisterVideoHandlers();
}

void AdvertisementService::PlayRewarded(std::function<void()> shownCallback, std::function<void()> failedCallback,
                                        std::string place) {
    _place = std::move(place);
    if (!HasVideo()) return;
    // The wrapper is stored even when the caller gave no callback, so RewardedShown is raised for
    // each reward that is paid out.
    _shownCallback = [this, callback = std::move(shownCallback)] {
        if (callback) callback();
        RewardedShown.Raise();
    };
    _failedCallback = std::move(failedCallback);
    RewardedEventShow.Raise(_place);
    _provider.ShowRewardedVideo();
}

void AdvertisementService::ReportConsent() {
    const bool isGranted = _consent.IsGranted();
    _provider.SetConsent(isGranted);
    // The flag is the reverse of consent: granted consent sends "False", and refused or unanswered
    // consent sends "True".
    _provider.SetMetaData("do_not_sell", isGranted ? "False" : "True");
}

void AdvertisementService::RegisterVideoHandlers() {
    _provider.VideoStarted.Subscribe(this, [] { SetGameRunning(false); });
    _provider.VideoEnded.Subscribe(this, [] { SetGameRunning(true); });
    _provider.VideoRewarded.Subscribe(this, &AdvertisementService::OnRewarded);
    _provider.VideoClosed.Subscribe(this, &AdvertisementService::OnClosed);
    _provider.VideoShowFailed.Subscribe(this, &AdvertisementService::OnShowFailed);
    _provider.AvailabilityChanged.Subscribe(this, [this](bool hasVideo) { OnVideoStateChanged.Raise(hasVideo); });
}

void AdvertisementService::OnRewarded() {
    SetGameRunning(true);
    _tasks.Run(Reward());
    RewardedEventShown.Raise(_place);
}

void AdvertisementService::OnClosed() {
    // A video that is closed early raises no VideoEnded, so this call is what brings sound and
    // time back. After a full video it merely sets the same values again.
    SetGameRunning(true);
    RewardedEventCancel.Raise(_place);
}

void AdvertisementService::OnShowFailed() {
    if (const auto callback = std::exchange(_failedCallback, {})) Guarded(callback);
    SetGameRunning(true);
}

Task AdvertisementService::Preload() {
    co_await Delay(InitDelay);
    _provider.RunSelfCheck();
    co_await Delay(InitDelay);
    _provider.LoadInterstitial();
}

Task AdvertisementService::Reward() {
    _isRewardDue = true;
    co_await Delay(RewardDelay);
    // Cleared before the callback runs, so that the callback can itself ask for the next video.
    // The exchange empties the member first for the same reason: a callback stored by that new
    // request is not wiped afterwards.
    _isRewardDue = false;
    if (const auto callback = std::exchange(_shownCallback, {})) callback();
}

}  // namespace kit
