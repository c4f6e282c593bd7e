/*
 * Imitates an ad network: it announces itself a frame after Start, then plays a timed placeholder
 * on request. ShowRewardedVideo creates the view and runs Play, which raises the opening events,
 * counts the time and grants the reward. Both the end of Play and the close button lead to Close,
 * which destroys the view and announces that a video is available again.
 */
#include "services/local/PlaceholderAdsProvider.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "services/local/PlaceholderVideoView.h"

namespace services {

void PlaceholderAdsProvider::Start(std::string_view, std::span<const AdUnit> units) {
    _offersVideos = std::ranges::count(units, AdUnit::RewardedVideo) > 0;
    _tasks.Run(AnnounceStart());
}

void PlaceholderAdsProvider::RunSelfCheck() {
    std::string settings = fmt::format("consent={}", _hasConsent);
    for (const auto& [key, value] : _metaData) settings += fmt::format(", {}={}", key, value);
    Log::Info("[Ads] No ad network is connected; videos are placeholders ({})", settings);
}

void PlaceholderAdsProvider::ShowRewardedVideo() {
    // Fails when no rewarded unit was started or a video is already showing.
    if (!HasRewardedVideo()) return VideoShowFailed.Raise();
    Container& container = World::Get<Scenes>().ApplicationContainer();
    _video = container.Instantiate<PlaceholderVideoView>(PlaceholderVideoView::TemplateName);
    // A scene change must not destroy the view while Play is still using it.
    _video->Object().KeepAcrossScenes();
    _video->CloseClicked().Subscribe(this, &PlaceholderAdsProvider::Close);
    // Comes after the view is set, because Play uses it.
    _playback = _tasks.Run(Play());
}

void PlaceholderAdsProvider::AddImpressionListener(std::weak_ptr<IImpressionListener> listener) {
    _impressionListeners.push_back(std::move(listener));
}

Task PlaceholderAdsProvider::AnnounceStart() {
    // Gives the code that called Start a frame to subscribe to the events.
    co_await NextFrame();
    Initialized.Raise();
    AvailabilityChanged.Raise(HasRewardedVideo());
}

Task PlaceholderAdsProvider::Play() {
    AvailabilityChanged.Raise(false);
    VideoOpened.Raise();
    VideoStarted.Raise();
    DeliverImpression();
    for (float elapsed = 0; elapsed < VideoLength;) {
        _video->ShowTime(elapsed, VideoLength);
        co_await NextFrame();
        // Unscaled time keeps the video running while the game's time is stopped; a paused
        // application holds it.
        if (!_isApplicationPaused) elapsed += Time::UnscaledDeltaTime();
    }
    VideoEnded.Raise();
    VideoRewarded.Raise();
    Close();
}

void PlaceholderAdsProvider::Close() {
    // When the player closes early, this stops Play before its end, so neither VideoEnded nor
    // VideoRewarded is raised.
    _playback.Cancel();
    _video->Object().Destroy();
    VideoClosed.Raise();
    AvailabilityChanged.Raise(true);
}

void PlaceholderAdsProvider::DeliverImpression() const {
    const AdImpression impression{.Network = "placeholder", .Unit = "rewarded_video", .Revenue = 0.0};
    // From another thread, as a network's come; waiting for it keeps the game the same from run to run.
    std::thread([&] {
        for (const auto& listener : _impressionListeners) {
            // A listener that is gone is skipped, and a living one is held for the length of the
            // call.
            if (const auto living = listener.lock()) living->ImpressionHandle(impression);
        }
    }).join();
}

}  // namespace services
