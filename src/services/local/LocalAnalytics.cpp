/*
 * Turns analytics calls into entries of one log, told apart by a back end label. Product events
 * and ReportRevenue go through RecordEvent under "events", so a purchase is an event named
 * "revenue" there. LogEvent writes under the label "revenue" instead, and achievements go under
 * "social". The last two do not depend on the statistics setting.
 */
#include "services/local/LocalAnalytics.h"

namespace services {
namespace {

Json ToJson(const MetricsParameters& parameters) {
    Json json = Json::Object();
    for (const auto& [key, value] : parameters) {
        // The visit passes on the value in its held type, so a number is not turned into text.
        json.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return json;
}

}  // namespace

void LocalAnalytics::ReportEvent(std::string_view name, const MetricsParameters& parameters) {
    RecordEvent(name, ToJson(parameters));
}

void LocalAnalytics::ReportTextEvent(std::string_view name, std::string_view text) {
    RecordEvent(name, text);
}

void LocalAnalytics::ReportRevenue(const Revenue& revenue) {
    RecordEvent("revenue", Json::Object({{"product_id", revenue.ProductId},
                                         {"price", revenue.Price},
                                         {"currency", revenue.Currency},
                                         {"quantity", revenue.Quantity}}));
}

void LocalAnalytics::LogEvent(std::string_view name, const MetricsParameters& parameters) {
    _log.Append("revenue", name, ToJson(parameters));
}

void LocalAnalytics::LogAchievementUnlocked(float valueToSum, const MetricsParameters& parameters) {
    _log.Append("social", "achievement_unlocked", ToJson(parameters).Set("value_to_sum", valueToSum));
}

void LocalAnalytics::RecordEvent(std::string_view name, Json parameters) {
    // Events that come before Activate has allowed them are dropped, not queued.
    if (_recordsEvents) _log.Append("events", name, std::move(parameters));
}

}  // namespace services
