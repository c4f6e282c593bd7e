#pragma once

#include "kit/data/IDataService.h"
#include "model/quests/QuestsModelContainer.h"

namespace model {

class CountService;
struct LevelConfigContainer;

/// Owns the quests of every level: completes them, pays their rewards and saves both.
class QuestsService {
public:
    QuestsService(IDataService& data, CountService& resources, const LevelConfigContainer& levels);

    /// In the order of the catalogue. The quests keep their addresses.
    std::span<Quest> AllQuests() { return _quests; }
    std::vector<Quest*> CompletedQuests();
    /// Those whose reward has not been collected, completed or not.
    std::vector<Quest*> UncollectedQuests();
    /// One level's chain, in its order.
    std::vector<Quest*> GetSortedQuestsForScene(LevelId id);
    std::vector<Quest*> GetAllSortedQuests();

    /// Pays the reward, unless it has been paid before.
    void GetReward(Quest& quest);
    /// Completes the quest, unless it is completed already.
    void SaveCompletedQuest(Quest& quest);
    void SaveQuests(const Quest& quest) { _model.SaveModel(quest); }

    Event<> OnAnyRewardCollected;

private:
    std::vector<Quest*> Select(const std::function<bool(const Quest&)>& condition);

    QuestsModelContainer& _model;
    CountService& _resources;
    std::vector<Quest> _quests;
};

}  // namespace model
