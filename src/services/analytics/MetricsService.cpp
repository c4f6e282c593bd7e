/*
 * Starts analytics for the session: it activates the back end with the loaded settings and the
 * installation's id, then hands it to MetricsSender and opens that for events. The order matters,
 * because an event admitted earlier would reach a back end that is not yet activated.
 */
#include "services/analytics/MetricsService.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "services/analytics/MetricsSender.h"
#include "services/gamestate/GameStateService.h"

namespace services {
namespace {

constexpr int SessionTimeout = 10;

/// Made up once per installation; it says nothing about the player or the device.
std::string UserId() {
    constexpr std::string_view Key = "AnalyticsUserId";
    Preferences& preferences = Preferences::Get();
    // The id is created only when none is stored, so later sessions report under the same one.
    if (!preferences.HasKey(Key)) {
        RandomStream random(static_cast<uint64_t>(Time::UtcTicks()));
        // Written in hexadecimal and padded with zeros to 16 digits: 255 would become
        // "00000000000000ff".
        preferences.SetString(Key, fmt::format("{:016x}", random.Next()));
    }
    return preferences.GetString(Key);
}

}  // namespace

MetricsService::Settings MetricsService::Settings::Load() {
    const Json json = Json::LoadAsset("config/analytics.json");
    json.AllowOnly({"ApiKey", "IsDebug"});
    // IsDebug may be left out and is then false.
    return {.ApiKey = json.Get<std::string>("ApiKey"), .IsDebug = json.Get("IsDebug", false)};
}

void MetricsService::Inject(Container& container) {
    _container = &container;
    _gameStateService = &container.Resolve<GameStateService>();
    _backEnd = &container.Resolve<IEventAnalytics>();
}

void MetricsService::OnStart() {
    const std::string userId = UserId();
    // IsDebug also turns on the back end's own logs. An empty id is passed as no id at all.
    _backEnd->Activate({.ApiKey = _settings.ApiKey,
                        .SessionTimeout = SessionTimeout,
                        .CrashReporting = false,
                        .LocationTracking = false,
                        .Logs = _settings.IsDebug,
                        .HandleFirstActivationAsUpdate = true,
                        .StatisticsSending = true,
                        .UserProfileId = userId.empty() ? std::nullopt : std::optional(userId)});
    MetricsSender& sender = MetricsSender::Instance();
    // Must come before ActivateSender, which reads the first session's time from the game state
    // service.
    sender.Initialize(*_container, *_gameStateService, *_backEnd, _settings.IsDebug);
    sender.ActivateSender();
    Log::Info("[MetricsService]: USER_ID - {}", userId);
}

}  // namespace services
