/*
 * Sends a run's event with the launch count as the records hold it at the call, so the caller
 * decides whether the current run is included.
 */
#include "gameplay/run/RaceMetrics.h"

#include "services/analytics/MetricsSender.h"

namespace gameplay {

void SendRaceEvent(std::string_view eventName, LevelId level, const LevelsModelContainer& records) {
    MetricsSender::Instance().SendMetricsEvent(
        eventName,
        MetricsParameters{{"loc-id", EnumName(level)}, {"tries", std::to_string(records.GetLaunchesCount(level))}},
        false);
}

}  // namespace gameplay
