/*
 * Keeps the quest records and converts them to and from the save's JSON.
 */
#include "model/quests/QuestsModelContainer.h"

#include "model/save/SavedRecords.h"

namespace model {

void QuestsModelContainer::SaveModel(const Quest& quest) {
    // Earlier records stay: a quest completed and later collected leaves two. The order must be
    // kept, because QuestsService takes the last match.
    _completedQuestsModels.push_back(quest.ToModel());
    DemandSaveImmediate();
}

Json QuestsModelContainer::Serialize() const {
    const auto write = [](const QuestDataModel& record) {
        // The level is stored as its enum number, so renumbering LevelId would attach old records
        // to other levels.
        return Json::Object({{"Id", record.Id},
                             {"LevelId", static_cast<int>(record.LevelId)},
                             {"IsReceived", record.IsReceived},
                             {"IsCompleted", record.IsCompleted}});
    };
    return Json::Object({{"CompletedQuestsModels", WriteRecords(_completedQuestsModels, write)}});
}

void QuestsModelContainer::Deserialize(const Json& json) {
    // The flags fall back to false, but Id and LevelId have no fallback, as a record means nothing
    // without them.
    _completedQuestsModels = ReadRecords(json, "CompletedQuestsModels", [](const Json& record) {
        return QuestDataModel{.Id = record.Get<int>("Id"),
                              .LevelId = static_cast<LevelId>(record.Get<int>("LevelId")),
                              .IsReceived = record.Get("IsReceived", false),
                              .IsCompleted = record.Get("IsCompleted", false)};
    });
}

}  // namespace model
