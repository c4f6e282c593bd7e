#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "services/analytics/AnalyticsBackEnds.h"
#include "services/analytics/MetricsConstants.h"

namespace engine {
class Container;
}

namespace services {

class GameStateService;
class MetricsAdvertisementReceiver;

/// Sends the gameplay events to the analytics back end. Until it is activated it drops them.
class MetricsSender : public System {
public:
    MetricsSender();
    ~MetricsSender() override;
    static MetricsSender& Instance() { return World::Get<MetricsSender>(); }

    /// Only the first call does anything.
    void Initialize(Container& container, GameStateService& gameStateService, IEventAnalytics& backEnd, bool isDebug);
    void ActivateSender();

    /// With `once`, an event is dropped when this installation has ever sent one of its name.
    /// `SendMetricsEvent(name, MetricsParameters{{"day", 3}, {"item_id", "Gems"}})`.
    void SendMetricsEvent(std::string_view eventName, const MetricsParameters& parameters, bool once = false);
    void SendMetricsEvent(std::string_view eventName, std::string_view parameters, bool once = false);
    /// A template, so that a text literal is never taken for the flag.
    template <std::same_as<bool> Flag = bool>
    void SendMetricsEvent(std::string_view eventName, Flag once = false) {
        SendMetricsEvent(eventName, MetricsParameters(), once);
    }

    void ReportRevenue(const Revenue& revenue);

    /// The day since the first session, counted from 1.
    int PlayingDay() const;

private:
    /// Whether the event goes out; if so it is marked as sent.
    bool Admit(std::string_view eventName, bool once) const;

    Ref<IEventAnalytics> _backEnd;
    Ref<GameStateService> _gameStateService;
    std::unique_ptr<MetricsAdvertisementReceiver> _metricsAdvertisementReceiver;
    int64_t _timeSinceFirstPlay = 0;
    bool _isInitialized = false;
    bool _isActivated = false;
    bool _isDebug = false;
};

}  // namespace services
