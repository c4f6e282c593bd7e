/*
 * Passes gameplay events and revenue to the analytics back end and remembers in the preferences
 * which event names were sent. Initialize supplies the services and, where ads exist, the receiver
 * for their events; ActivateSender must follow it. Both forms of SendMetricsEvent go through
 * Admit, which decides and marks in one step. In debug mode what is sent is also logged.
 */
#include "services/analytics/MetricsSender.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "foundation/preferences/PreferencesOps.h"
#include "services/analytics/MetricsAdvertisementReceiver.h"
#include "services/gamestate/GameStateService.h"

namespace services {
namespace {

// Followed by the event name, as in "MetricsSender.metrics_send_key_first_buy".
constexpr std::string_view metrics_send_key = "MetricsSender.metrics_send_key_";

std::string Describe(std::string_view eventName, const MetricsParameters& parameters) {
    std::string text = fmt::format("EventType: {}\n", eventName);
    for (const auto& [key, value] : parameters) {
        std::visit([&](const auto& shown) { text += fmt::format("ParamType: {} || ParamValue: {}\n", key, shown); },
                   value);
    }
    return text;
}

}  // namespace

// Defined here because the unique_ptr member needs the full type of MetricsAdvertisementReceiver,
// which the header only declares.
MetricsSender::MetricsSender() = default;
MetricsSender::~MetricsSender() = default;

void MetricsSender::Initialize(Container& container, GameStateService& gameStateService, IEventAnalytics& backEnd,
                               bool isDebug) {
    if (std::exchange(_isInitialized, true)) return;
    _gameStateService = gameStateService;
    // The kit may be set up without ads; their events then never come.
    if (auto* advertisementService = container.TryResolve<IAdvertisementService>()) {
        _metricsAdvertisementReceiver = std::make_unique<MetricsAdvertisementReceiver>(*advertisementService);
    }
    _backEnd = backEnd;
    _isDebug = isDebug;
}

void MetricsSender::ActivateSender() {
    // Needs the service set by Initialize. The time is taken once, so PlayingDay does not advance
    // while the game runs.
    _timeSinceFirstPlay = Time::LocalTicks() - _gameStateService->GetFirstSessionTicks();
    _isActivated = true;
}

void MetricsSender::SendMetricsEvent(std::string_view eventName, const MetricsParameters& parameters, bool once) {
    if (!Admit(eventName, once)) return;
    _backEnd->ReportEvent(eventName, parameters);
    if (_isDebug) Log::Write(LogLevel::Info, Describe(eventName, parameters));
}

void MetricsSender::SendMetricsEvent(std::string_view eventName, std::string_view parameters, bool once) {
    if (!Admit(eventName, once)) return;
    _backEnd->ReportTextEvent(eventName, parameters);
    if (_isDebug) Log::Info("{}: [{}] || [{}]", _backEnd->Name(), eventName, parameters);
}

void MetricsSender::ReportRevenue(const Revenue& revenue) {
    // Revenue needs only Initialize, not activation, and leaves no marker.
    if (!_backEnd) return;
    _backEnd->ReportRevenue(revenue);
    if (!_isDebug) return;
    // The receipt's signature and data are masked to keep them out of the log.
    Log::Info("Revenue: {} x {} for {} {}, receipt signature: ***, data: ***", revenue.Quantity, revenue.ProductId,
              revenue.Price, revenue.Currency);
}

int MetricsSender::PlayingDay() const {
    // Whole days are counted by integer division: 49 hours give 2, so the result is day 3.
    return static_cast<int>(_timeSinceFirstPlay / Time::TicksPerDay) + 1;
}

bool MetricsSender::Admit(std::string_view eventName, bool once) const {
    if (!_isActivated || !_backEnd) return false;
    const std::string marker = std::string(metrics_send_key).append(eventName);
    if (once && PreferencesOps::GetBool(marker)) return false;
    // Marked without `once` too, so an ordinary event blocks a later `once` event of the same
    // name. The mark is set before the back end is called.
    PreferencesOps::SetBool(marker, true);
    return true;
}

}  // namespace services
