/*
 * Implements the event, revenue and social analytics interfaces with one object and one shared
 * log. Activate decides whether product events are recorded, while the revenue and social calls
 * are recorded regardless.
 */
#pragma once

#include "services/analytics/AnalyticsBackEnds.h"
#include "services/local/AnalyticsLog.h"

namespace services {

/// All three analytics back ends in one, recording to the analytics log.
class LocalAnalytics final : public IEventAnalytics, public IRevenueAnalytics, public ISocialAnalytics {
public:
    std::string_view Name() const override { return "LocalAnalytics"; }
    // Can be called again to switch the recording on or off.
    void Activate(const Options& options) override { _recordsEvents = options.StatisticsSending; }
    void ReportEvent(std::string_view name, const MetricsParameters& parameters) override;
    void ReportTextEvent(std::string_view name, std::string_view text) override;
    void ReportRevenue(const Revenue& revenue) override;

    void LogEvent(std::string_view name, const MetricsParameters& parameters) override;

    // Only reports that Initialize was called; LogAchievementUnlocked does not check it.
    bool IsInitialized() const override { return _isSocialInitialized; }
    void Initialize() override { _isSocialInitialized = true; }
    void LogAchievementUnlocked(float valueToSum, const MetricsParameters& parameters) override;

private:
    void RecordEvent(std::string_view name, Json parameters);

    AnalyticsLog _log;
    // Off until Activate, so nothing is recorded before the options are known.
    bool _recordsEvents = false;
    bool _isSocialInitialized = false;
};

}  // namespace services
