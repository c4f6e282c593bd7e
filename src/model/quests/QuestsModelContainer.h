#pragma once

#include "kit/data/ProgressModel.h"
#include "model/quests/Quest.h"

namespace model {

/// The saved history of the quests: every change appends a record, and the last record of a quest holds.
class QuestsModelContainer final : public ProgressModel {
public:
    const std::vector<QuestDataModel>& CompletedQuestsModels() const { return _completedQuestsModels; }
    const std::vector<QuestDataModel>& GetModels() const { return CompletedQuestsModels(); }
    /// Appends a record and writes at once.
    void SaveModel(const Quest& quest);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    std::vector<QuestDataModel> _completedQuestsModels;
};

}  // namespace model
