#pragma once

#include "engine/core/NamedEnum.h"
#include "model/counters/CountableItemConfig.h"

namespace model {

struct EntityConfig;

NAMED_ENUM(QuestType, None = 0, KillBoss = 1, Survive = 2, Cleanup = 3);

/// The members' names are the localisation terms of the quests' descriptions.
NAMED_ENUM(QuestTranslationKey, None = 0, Quet_Description_KillEnemy = 1, Quet_Description_Survive = 2,
           Quet_Description_KillBrainer = 3, Quet_Description_KillFrank = 4, Quet_Description_KillGoliath = 5,
           Quet_Description_KillButcher = 6, Quet_Description_KillWreckingBall = 7);

NAMED_ENUM(QuestId, None = 0, Kill_100_Enemies = 1, Survive_100_Sec = 2);

/// One goal of a level and its reward.
struct QuestConfig {
    /// The quest's place in its level's chain, and its identity in the save file.
    int ExecutionOrder = 0;
    QuestType Type = QuestType::None;
    model::QuestTranslationKey QuestTranslationKey = model::QuestTranslationKey::None;
    /// Kills, or minutes to survive.
    float Amount = 0;
    /// The enemies whose deaths count.
    std::vector<const EntityConfig*> AvailableEnemies;
    std::vector<UpgradeCondition> Reward;
    std::string Icon;
};

/// The quests of one level.
struct LevelQuestsConfig {
    std::vector<QuestConfig> AllQuestsConfigs;
};

}  // namespace model
