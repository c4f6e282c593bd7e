/*
 * Declares an ads provider that needs no network. Consent and metadata are only kept for the
 * self-check's log line, while the offered units and the current view decide whether a video is
 * available.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "kit/ads/IAdsProvider.h"

namespace services {

class PlaceholderVideoView;

/// Plays a full-screen placeholder in place of a rewarded video. It closes by itself at its end.
class PlaceholderAdsProvider final : public IAdsProvider {
public:
    // In unscaled seconds, without the time spent paused.
    static constexpr float VideoLength = 5;

    std::string_view PlatformName() const override { return "placeholder"; }
    void SetConsent(bool isGranted) override { _hasConsent = isGranted; }
    // A repeated key overwrites its earlier value.
    void SetMetaData(std::string_view key, std::string_view value) override { _metaData[std::string(key)] = value; }
    void Start(std::string_view applicationKey, std::span<const AdUnit> units) override;
    void SetApplicationPaused(bool isPaused) override { _isApplicationPaused = isPaused; }
    void RunSelfCheck() override;
    /// There are no placeholder interstitials.
    void LoadInterstitial() override {}
    bool HasRewardedVideo() const override { return _offersVideos && !_video; }
    void ShowRewardedVideo() override;
    void AddImpressionListener(std::weak_ptr<IImpressionListener> listener) override;

private:
    Task AnnounceStart();
    Task Play();
    void Close();
    void DeliverImpression() const;

    std::map<std::string, std::string> _metaData;
    // Weak, so registering does not keep a listener alive.
    std::vector<std::weak_ptr<IImpressionListener>> _impressionListeners;
    // Close does not reset it: HasRewardedVideo relies on it reading as empty once the view is
    // destroyed.
    Ref<PlaceholderVideoView> _video;
    bool _hasConsent = false;
    bool _offersVideos = false;
    bool _isApplicationPaused = false;
    TaskHandle _playback;
    // Declared last and so destroyed first, before the members that its tasks use.
    TaskScope _tasks{this};
};

}  // namespace services
