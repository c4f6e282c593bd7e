#include "model/quests/QuestsModelContainer.h"

#include "engine/core/Log.h"

namespace model {

void QuestsModelContainer::SaveModel(const Quest& quest) {
    _completedQuestsModels.push_back(quest.ToModel());
    DemandSave();
}

Json QuestsModelContainer::Serialize() const {
    Json records = Json::Array();
    for (const QuestDataModel& record : _completedQuestsModels) {
        records.Push(Json::Object({{"Id", record.Id},
                                   {"LevelId", static_cast<int>(record.LevelId)},
                                   {"IsReceived", record.IsReceived},
                                   {"IsCompleted", record.IsCompleted}}));
    }
    return Json::Object({{"CompletedQuestsModels", records}});
}

void QuestsModelContainer::Deserialize(const Json& json) {
    if (!json.Has("CompletedQuestsModels")) return;
    for (const Json& record : json["CompletedQuestsModels"].Items()) {
        try {
            _completedQuestsModels.push_back({.Id = record.Get<int>("Id"),
                                              .LevelId = static_cast<LevelId>(record.Get<int>("LevelId")),
                                              .IsReceived = record.Get("IsReceived", false),
                                              .IsCompleted = record.Get("IsCompleted", false)});
        } catch (const JsonError& error) {
            Log::Warning("A saved quest was skipped: {}", error.what());
        }
    }
}

}  // namespace model
