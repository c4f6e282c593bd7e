/*
 * Picks the level's unfinished quests when the run is built and, on GameOver, saves the achieved
 * ones in sorted order. Each quest is judged by a short-lived task object that reads the run's
 * clock or its deaths.
 */
#include "gameplay/run/LevelQuestsHandler.h"

#include "gameplay/run/EndGameHandler.h"
#include "gameplay/run/QuestTasks.h"
#include "model/levels/LevelConfig.h"

namespace gameplay {

LevelQuestsHandler::LevelQuestsHandler(QuestsService& questsService, const LevelConfig& levelConfig,
                                       GameMaster* gameMaster, CountService& countService,
                                       EndGameHandler& endGameHandler)
    : _questsService(questsService),
      _gameMaster(gameMaster),
      _countService(countService),
      _quests(questsService.GetSortedQuestsForScene(levelConfig.Id)) {
    // Quests finished in earlier runs are removed here, otherwise they would be judged again and
    // could block the ones after them.
    std::erase_if(_quests, std::mem_fn(&Quest::IsCompleted));
    endGameHandler.GameOver.Subscribe(this, &LevelQuestsHandler::SaveCompletedQuests);
}

void LevelQuestsHandler::SaveCompletedQuests() {
    for (Quest* quest : _quests) {
        // Order matters: if the first and third quests are achieved but the second is not, only
        // the first is saved.
        if (!IsQuestCompleted(*quest)) break;
        _questsService.SaveCompletedQuest(*quest);
    }
}

bool LevelQuestsHandler::IsQuestCompleted(const Quest& quest) const {
    if (quest.Config().Type == QuestType::Survive) return SurvivalTask(_countService).CheckForComplete(quest);
    // Every type except Survive is judged by kills, so without a game master such a quest stays
    // open.
    return _gameMaster && EnemyKillingTask(_gameMaster->DiedEnemies()).CheckForComplete(quest);
}

}  // namespace gameplay
