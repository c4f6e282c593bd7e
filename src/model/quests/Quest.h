#pragma once

#include "model/levels/LevelId.h"
#include "model/quests/QuestConfig.h"

namespace model {

/// A quest's two flags as they stood when the record was written.
struct QuestDataModel {
    int Id = 0;
    model::LevelId LevelId = model::LevelId::None;
    bool IsReceived = false;
    bool IsCompleted = false;
};

/// One quest of one level: open, then completed, then collected.
class Quest {
public:
    Quest(const QuestConfig& config, model::LevelId levelId, bool isReceived, bool isCompleted)
        : _config(&config), _levelId(levelId), _isRewardReceived(isReceived), _isCompleted(isCompleted) {}

    const QuestConfig& Config() const { return *_config; }
    model::LevelId LevelId() const { return _levelId; }
    const std::string& Icon() const { return _config->Icon; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsRewardReceived() const { return _isRewardReceived; }

    /// These two set the flag and report it to analytics; the quests service saves it.
    void CompleteQuest();
    void ReceiveReward();

    QuestDataModel ToModel() const { return {_config->ExecutionOrder, _levelId, _isRewardReceived, _isCompleted}; }

private:
    void Report(std::string_view eventName) const;

    const QuestConfig* _config;
    model::LevelId _levelId;
    bool _isRewardReceived;
    bool _isCompleted;
};

}  // namespace model
