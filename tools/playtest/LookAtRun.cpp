/*
 * Reports on the current run as JSON and interferes with it in two ways, by a level for one group
 * and by a fatal blow to the car. A run exists exactly when the current scene root is a
 * LevelBuilder, so the pointer cast to that type is the test for it throughout. Outside a run the
 * queries answer null, while the two commands throw.
 */
#include "playtest/LookAtRun.h"

#include "engine/scene/SceneGraph.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/EndGameHandler.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"

namespace playtest {

using namespace app;

namespace {

Json DescribeGroups(Entity& player) {
    Json groups = Json::Object();
    for (const PropertyGroup* group : player.ActivePropertyGroups()) groups.Set(EnumName(group->Id()), group->Level());
    return groups;
}

int64_t CountLivingEnemies() {
    return std::ranges::count_if(World::Get<SceneGraph>().FindAll<IEnemy>(),
                                 [](const IEnemy* enemy) { return enemy->GetSceneObject().IsActive(); });
}

// The share of health left, so 150 of 600 gives 0.25. Null means that no boss is fighting, which
// keeps that case apart from a boss at 0.
Json DescribeBossHealth() {
    const UAIAgentBoss* boss = FindFightingBoss();
    return boss ? Json(boss->Health().CurrentHealth() / boss->Health().MaxHealth()) : Json();
}

}  // namespace

ControlledCar* FindCar() {
    const auto* run = dynamic_cast<LevelBuilder*>(SceneRoot::Current());
    // The cast to a reference throws std::bad_cast if a run controls something other than a
    // ControlledCar, so null from here means one thing only: no run.
    return run ? &dynamic_cast<ControlledCar&>(run->PlayerControls().ControlledObject()) : nullptr;
}

UAIAgentBoss* FindFightingBoss() {
    const std::vector bosses = World::Get<SceneGraph>().FindAll<UAIAgentBoss>();
    const auto found = std::ranges::find_if(bosses, &UAIAgentBoss::IsFighting);
    return found == bosses.end() ? nullptr : *found;
}

void GrantLevel(const std::string& groupName) {
    const auto* run = dynamic_cast<LevelBuilder*>(SceneRoot::Current());
    if (!run) throw std::runtime_error("there is no run");
    const std::optional id = ParseEnum<PropertyGroupId>(groupName);
    if (!id) throw std::invalid_argument(fmt::format("unknown group '{}'", groupName));
    PropertyGroup& group = run->PlayerControls().ControlledObject().CurrentEntity().GetPropertyGroup(*id);
    // Asked before the card is made, so a group that refuses leaves the run as it was.
    if (!group.CanUpgrade()) throw std::runtime_error(fmt::format("{} takes no level now", groupName));
    run->PlayerControls().ControlledObject().InRaceRewardHandler().Take(AbilityCardSource(group));
}

void WreckCar() {
    ControlledCar* car = FindCar();
    if (!car) throw std::runtime_error("there is no run");
    car->Health().Kill(DamageDealerType::Enemy);
}

Json DescribeRun() {
    const auto* run = dynamic_cast<LevelBuilder*>(SceneRoot::Current());
    if (!run) return nullptr;
    // FindCar makes the same cast that has just succeeded, so it cannot return null here.
    const ControlledCar& car = *FindCar();
    const Vec3 position = car.Object().Position();
    const ResultStatus result = run->EndGameHandler().Result();
    // Health below zero is reported as 0. A null result means that the run is not decided yet.
    return Json::Object({
        {"level", EnumName(run->CurrentLevel().Id)},
        {"health", std::max(car.Health().CurrentHealth(), 0.f)},
        {"max_health", car.Health().MaxHealth()},
        {"position", Json::Array({position.x, position.y, position.z})},
        {"enemies", CountLivingEnemies()},
        {"pickups", run->IOSpawner().SpawnedCount()},
        {"groups", DescribeGroups(car.CurrentEntity())},
        {"cards", car.CurrentEntity().UpgradesCount()},
        {"boss_health", DescribeBossHealth()},
        {"result", result == ResultStatus::None ? Json() : Json(EnumName(result))},
    });
}

}  // namespace playtest
