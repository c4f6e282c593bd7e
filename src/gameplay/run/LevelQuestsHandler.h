#pragma once

#include "gameplay/run/plan/GameMaster.h"
#include "model/quests/QuestsService.h"

namespace model {
struct LevelConfig;
}

namespace gameplay {

class EndGameHandler;

/// When the run ends, completes the level's open quests in their order, up to the first that was not achieved.
class LevelQuestsHandler : public Tracked {
public:
    /// `gameMaster` is null in a run without a plan, where nothing is killed.
    LevelQuestsHandler(QuestsService& questsService, const LevelConfig& levelConfig, GameMaster* gameMaster,
                       CountService& countService, EndGameHandler& endGameHandler);

private:
    void SaveCompletedQuests();
    bool IsQuestCompleted(const Quest& quest) const;

    QuestsService& _questsService;
    Ref<GameMaster> _gameMaster;
    CountService& _countService;
    std::vector<Quest*> _quests;
};

}  // namespace gameplay
