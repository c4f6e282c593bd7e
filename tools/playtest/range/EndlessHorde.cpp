/*
 * Keeps a fixed number of enemies around the car for as long as the object is subscribed. In each
 * Destruction phase Refill spawns until the list of the living is full; a death takes the soldier
 * off that list, returns it to the pool and adds to the kills. Spawning needs a run, since the car
 * is used without a test.
 */
#include "playtest/range/EndlessHorde.h"

#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/scene/Scenes.h"
#include "gameplay/health/Health.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/location/Location.h"
#include "playtest/LookAtRun.h"

namespace playtest {

namespace {

constexpr float SpawnDistance = 22;
/// A shambler of this level takes about eight of the first bullets.
constexpr int SoldierLevel = 18;
constexpr std::array Kinds{"Shambler", "Shambler", "Shambler", "Shambler", "Shambler",
                           "Shambler", "Shambler", "Runner",   "Runner",   "Spitter"};

}  // namespace

void EmptyTheDesert(bool keepsBoss) {
    // A reference to the config that Resources holds, so the changes reach whoever reads it
    // afterwards.
    auto& level = Resources::Get<LevelConfig>("Desert");
    // Only the last part of the plan stays; the list must not be empty. The braces copy that part
    // before the old list is replaced.
    level.GamePlan.Parts = {level.GamePlan.Parts.back()};
    level.NeedToCreateEnemiesOnScene = keepsBoss;
    level.AreQuestsOnLevel = false;
    level.InteractiveObjects.SpawnInterval = std::numeric_limits<float>::max();
    Resources::Get<EntityConfig>(PlayerEntityName).UpgradeConditions.clear();
}

EndlessHorde::EndlessHorde(size_t size) : _size(size) {
    World::At(Phase::Destruction).Subscribe(this, &EndlessHorde::Refill);
}

void EndlessHorde::Refill() {
    while (_living.size() < _size) Spawn();
}

void EndlessHorde::Spawn() {
    Container& scene = World::Get<Scenes>().SceneContainer();
    const auto& race = scene.Resolve<LevelBuilder>();
    auto& pool = scene.Resolve<ISceneObjectPool>();
    SceneObject& car = FindCar()->Object();

    // Taken in turn and not at random, so each ten spawns bring seven shamblers, two runners and a
    // spitter.
    const std::string kind = Kinds[_spawned++ % Kinds.size()];
    const Template source("enemies/desert/" + kind);
    const Vec3 around = AngleAxis(Random::Range(0.f, 360.f), Axis::Up) * Axis::Forward * SpawnDistance;
    auto& soldier = pool.Get<Enemy>(source);
    // The random point on the circle only picks the nearest spawn point, so the real distance can
    // differ from SpawnDistance.
    soldier.Setup(race.Location().GetClosestSpawnPoint(car.Position() + around), car,
                  Resources::Get<EntityConfig>("enemies/" + kind),
                  &Resources::Get<InteractiveObjectConfig>("ExperienceSmall"), race.IOSpawner(), SoldierLevel);
    // A soldier from the pool may still carry the subscription of an earlier life, which would
    // count its damage twice.
    soldier.GetHealth().Damaged.Unsubscribe(this);
    soldier.GetHealth().Damaged.Subscribe(this, [this](float damage) { DamageTaken += damage; });
    // The template is captured by value because it is local to this call, while the pool and the
    // soldier outlive it.
    soldier.Died.SubscribeOnce(this, [this, &pool, &soldier, source] {
        pool.Return(soldier, source);
        std::erase(_living, Ref(soldier));
        ++Kills;
    });
    // Switched on last, when its setup and subscriptions are complete.
    soldier.Object().SetActive(true);
    _living.emplace_back(soldier);
}

}  // namespace playtest
