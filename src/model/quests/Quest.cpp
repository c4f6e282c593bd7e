/*
 * Sets a quest's flags and reports each change to analytics under its ExecutionOrder. Neither
 * setter looks at the old flag, so a repeated call reports again; QuestsService checks before it
 * calls.
 */
#include "model/quests/Quest.h"

#include "foundation/text/TextUtils.h"
#include "services/analytics/MetricsSender.h"

namespace model {

void Quest::CompleteQuest() {
    _isCompleted = true;
    Report(MetricsConstants::QuestComplete);
}

void Quest::ReceiveReward() {
    _isRewardReceived = true;
    Report(MetricsConstants::QuestReward);
}

void Quest::Report(std::string_view eventName) const {
    MetricsSender::Instance().SendMetricsEvent(eventName, TextUtils::ToShortString(_config->ExecutionOrder), false);
}

}  // namespace model
