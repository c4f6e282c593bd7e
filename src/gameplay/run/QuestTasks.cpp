/*
 * Decides from the run's deaths or its clock whether a quest's goal has been reached.
 */
#include "gameplay/run/QuestTasks.h"

#include "model/counters/CountService.h"

namespace gameplay {

bool EnemyKillingTask::CheckForComplete(const Quest& quest) const {
    const QuestConfig& goal = quest.Config();
    int64_t kills = 0;
    // Deaths of an enemy that the goal does not list are multiplied by 0 and so drop out.
    for (const auto& [enemy, count] : _diedEnemies) kills += count * std::ranges::count(goal.AvailableEnemies, enemy);
    return kills > 0 && static_cast<float>(kills) >= goal.Amount;
}

bool SurvivalTask::CheckForComplete(const Quest& quest) const {
    // A goal of 5 is met once the Time counter reaches 300.
    return _countService[CountableItemId::Time].Amount() >= quest.Config().Amount * 60;
}

}  // namespace gameplay
