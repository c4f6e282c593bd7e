#pragma once

#include "foundation/scenes/SceneId.h"
#include "model/levels/InRaceRewardHandlerConfig.h"
#include "model/levels/LevelId.h"
#include "model/pickups/InteractiveObjectConfig.h"
#include "model/plan/GamePlanConfig.h"
#include "model/quests/QuestConfig.h"

namespace model {

class ContentGeneratorBase;

/// Everything that makes one level. Every one is a resource, named after its file in config/levels/.
struct LevelConfig {
    std::string NameTerm() const { return "Location_" + LevelNameKey; }

    LevelId Id = LevelId::None;
    foundation::SceneId SceneId = foundation::SceneId::RaceScene;
    std::string LevelNameKey;
    /// The player's car.
    Template InitialControlled;
    Template InRaceHud;
    bool NeedToCreateEnemiesOnScene = false;
    InRaceRewardHandlerConfig RewardHandlerConfig;
    GamePlanConfig GamePlan;
    Template Location;
    bool AreQuestsOnLevel = false;
    LevelQuestsConfig Quests;
    InteractiveObjectSpawnerConfig InteractiveObjects;
    std::shared_ptr<ContentGeneratorBase> Rewards;
    const CountableItemConfig* ResourceForRevive = nullptr;
    int ResourceForReviveAmount = 0;
    const CountableItemConfig* NecessaryResourceToStart = nullptr;
    int ResourceAmount = 0;
    std::string IslandSprite;
    std::string BackgroundSprite;
};

/// The levels that the menu offers, in its order.
struct LevelConfigContainer {
    std::vector<const LevelConfig*> Levels;
};

}  // namespace model
