#include "gameplay/run/LevelQuestsHandler.h"

#include "gameplay/run/EndGameHandler.h"
#include "model/counters/CountService.h"
#include "model/levels/LevelConfig.h"

namespace gameplay {

bool IsQuestAchieved(const QuestConfig& quest, std::span<const GameMaster::DeathCount> diedEnemies, float seconds) {
    if (quest.Type == QuestType::Survive) return seconds >= quest.Amount * 60;

    int64_t kills = 0;
    for (const auto& [enemy, count] : diedEnemies) kills += count * std::ranges::count(quest.AvailableEnemies, enemy);
    return kills > 0 && static_cast<float>(kills) >= quest.Amount;
}

LevelQuestsHandler::LevelQuestsHandler(QuestsService& questsService, const LevelConfig& levelConfig,
                                       GameMaster& gameMaster, CountService& countService,
                                       EndGameHandler& endGameHandler)
    : _questsService(questsService),
      _gameMaster(gameMaster),
      _countService(countService),
      _quests(questsService.GetSortedQuestsForScene(levelConfig.Id)) {
    std::erase_if(_quests, std::mem_fn(&Quest::IsCompleted));
    endGameHandler.GameOver.Subscribe(this, &LevelQuestsHandler::SaveCompletedQuests);
}

void LevelQuestsHandler::SaveCompletedQuests() {
    const float seconds = _countService.Get(CountableItemId::Time).Amount();
    for (Quest* quest : _quests) {
        if (!IsQuestAchieved(quest->Config(), _gameMaster->DiedEnemies(), seconds)) break;
        _questsService.SaveCompletedQuest(*quest);
    }
}

}  // namespace gameplay
