#pragma once

#include "gameplay/run/plan/GameMaster.h"
#include "model/quests/Quest.h"

namespace model {
class CountService;
}

namespace gameplay {

/// Judges a quest by what happened in the run.
class BaseTask {
public:
    virtual ~BaseTask() = default;
    virtual bool CheckForComplete(const Quest& quest) const = 0;
};

/// Adds up the deaths of the quest's enemies. Without a single one even a goal of 0 is not met.
class EnemyKillingTask final : public BaseTask {
public:
    explicit EnemyKillingTask(std::span<const GameMaster::DeathCount> diedEnemies) : _diedEnemies(diedEnemies) {}

    bool CheckForComplete(const Quest& quest) const override;

private:
    std::span<const GameMaster::DeathCount> _diedEnemies;
};

/// Compares the run's clock with the quest's minutes.
class SurvivalTask final : public BaseTask {
public:
    explicit SurvivalTask(CountService& countService) : _countService(countService) {}

    bool CheckForComplete(const Quest& quest) const override;

private:
    CountService& _countService;
};

}  // namespace gameplay
