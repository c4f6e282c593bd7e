/*
 * Joins the configured quests with their saved records, then completes them, pays their rewards
 * and saves each change. The constructor is the only place that fills _quests, so the pointers
 * that the queries return through Select stay valid while the service lives. Changes go through
 * the flag on the Quest first and the record second, since the record copies the flags.
 */
#include "model/quests/QuestsService.h"

#include "model/counters/CountService.h"
#include "model/levels/LevelConfig.h"

namespace model {

namespace {

std::vector<Quest*> Sorted(std::vector<Quest*> quests) {
    // Level first, then place in the chain: the second quest of one level comes before the first
    // quest of the next.
    std::ranges::sort(quests, {},
                      [](const Quest* quest) { return std::pair(quest->LevelId(), quest->Config().ExecutionOrder); });
    return quests;
}

}  // namespace

QuestsService::QuestsService(IDataService& data, CountService& resources, const LevelConfigContainer& levels)
    : _model(data.Models().Resolve<QuestsModelContainer>()), _resources(resources) {
    for (const LevelConfig* level : levels.Levels) {
        for (const QuestConfig& config : level->Quests.AllQuestsConfigs) {
            // A quest without a record keeps these defaults, open and uncollected.
            QuestDataModel latest;
            for (const QuestDataModel& record : _model.GetModels()) {
                // There is no early exit, because the last match holds: a completed record
                // followed by a collected one leaves both flags set. ExecutionOrder alone would
                // not do, as it is a place within one level.
                if (record.Id == config.ExecutionOrder && record.LevelId == level->Id) latest = record;
            }
            _quests.emplace_back(config, level->Id, latest.IsReceived, latest.IsCompleted);
        }
    }
}

std::vector<Quest*> QuestsService::CompletedQuests() {
    return Select(&Quest::IsCompleted);
}

std::vector<Quest*> QuestsService::UncollectedQuests() {
    return Select(std::not_fn(&Quest::IsRewardReceived));
}

std::vector<Quest*> QuestsService::GetSortedQuestsForScene(LevelId id) {
    return Sorted(Select([id](const Quest& quest) { return quest.LevelId() == id; }));
}

std::vector<Quest*> QuestsService::GetAllSortedQuests() {
    return Sorted(Select([](const Quest&) { return true; }));
}

void QuestsService::GetReward(Quest& quest) {
    if (quest.IsRewardReceived()) return;
    // Set before the payment, so that a nested call for the same quest, made by a listener of
    // Append, returns at the check above.
    quest.ReceiveReward();
    for (const UpgradeCondition& line : quest.Config().Reward) {
        _resources.Get(*line.Resource).Append(line.Amount, CountableChangerId::QuestReward, true);
    }
    // The reward reaches the disk before the record that says it was collected.
    _resources.SaveImmediate();
    SaveQuests(quest);
    // Comes last, when the flag, the resources and the record are all up to date for the
    // listeners.
    OnAnyRewardCollected.Raise();
}

void QuestsService::SaveCompletedQuest(Quest& quest) {
    if (quest.IsCompleted()) return;
    quest.CompleteQuest();
    SaveQuests(quest);
}

std::vector<Quest*> QuestsService::Select(const std::function<bool(const Quest&)>& condition) {
    std::vector<Quest*> selected;
    for (Quest& quest : _quests) {
        if (condition(quest)) selected.push_back(&quest);
    }
    return selected;
}

}  // namespace model
