// One simulated second of the real race scene, undrawn: the car circles through a horde, firing six top-level weapons.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/Game.h"
#include "engine/core/OnExit.h"
#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/scene/Scenes.h"
#include "gameplay/enemies/soldier/Enemy.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/location/Location.h"
#include "playtest/Driver.h"

namespace {

using namespace app;

constexpr int FramesPerSecond = 60;
/// The crowd has closed up by then, and the pools have filled.
constexpr int WarmUpSeconds = 8;
/// The car circles with a radius of about 10.
constexpr float TurnRate = 1.4f;
constexpr float SpawnDistance = 22;
/// That of the last waves of the game.
constexpr int SoldierLevel = 12;
constexpr std::array Kinds{"Shambler", "Shambler", "Shambler", "Shambler", "Shambler",
                           "Shambler", "Shambler", "Runner",   "Runner",   "Spitter"};
constexpr std::array Weapons{PropertyGroupId::JustAGun,     PropertyGroupId::Rpg,
                             PropertyGroupId::Laser,        PropertyGroupId::MolotovCocktail,
                             PropertyGroupId::ElectricCoil, PropertyGroupId::Guardian};

/// Keeps the horde at its size: in place of the level's plan, each death brings a new soldier. They drop nothing,
/// nobody levels up and the car is healed, so that every second is like the last.
class Horde : public Tracked {
public:
    Horde(int size, const std::filesystem::path& dataDir)
        : _size(size), _world({.AssetsDir = DefaultAssetsDir(), .DataDir = dataDir}) {
        StartGame();
        auto& level = Resources::Get<LevelConfig>("Desert");
        level.NeedToCreateEnemiesOnScene = level.AreQuestsOnLevel = false;
        level.InteractiveObjects.SpawnInterval = std::numeric_limits<float>::max();
        Resources::Get<EntityConfig>(PlayerEntityName).UpgradeConditions.clear();
        _driver.Execute("race Desert");

        Container& scene = World::Get<Scenes>().SceneContainer();
        _race = scene.Resolve<LevelBuilder>();
        _pool = scene.Resolve<ISceneObjectPool>();
        _car = dynamic_cast<ControlledCar&>(_race->PlayerControls().ControlledObject());
        _car->Health().Damaged.Subscribe(this, [this] { _car->Health().AppendNormalized(1); });
        for (const PropertyGroupId id : Weapons) {
            if (PropertyGroup* weapon = _car->CurrentEntity().TryGetPropertyGroup(id)) {
                weapon->TrySetLevel(weapon->MaxLevel());
                WeaponCount += weapon->IsMaxLevelReached();
            }
        }
    }

    void RunOneSecond() {
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            while (_living < _size) Spawn();
            const auto heading = static_cast<float>(Time::Now()) * TurnRate;
            _driver.HoldStick({std::sin(heading), std::cos(heading)});
            _driver.Step();
        }
    }

    int WeaponCount = 0;
    int Kills = 0;

private:
    void Spawn() {
        const std::string kind = Kinds[_spawned++ % Kinds.size()];
        const Template source("enemies/desert/" + kind);
        const Vec3 around = AngleAxis(Random::Range(0.f, 360.f), Axis::Up) * Axis::Forward * SpawnDistance;
        auto& soldier = _pool->Get<Enemy>(source);
        soldier.Setup(_race->Location().GetClosestSpawnPoint(_car->Object().Position() + around), _car->Object(),
                      Resources::Get<EntityConfig>("enemies/" + kind), nullptr, _race->IOSpawner(), SoldierLevel);
        soldier.Died.SubscribeOnce(this, [this, &soldier, source] {
            _pool->Return(soldier, source);
            --_living;
            ++Kills;
        });
        soldier.Object().SetActive(true);
        ++_living;
    }

    int _size;
    int _living = 0;
    size_t _spawned = 0;
    playtest::Driver _driver{FramesPerSecond};
    World _world;
    Ref<LevelBuilder> _race;
    Ref<ISceneObjectPool> _pool;
    Ref<ControlledCar> _car;
};

void RunHorde(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("scrapstorm-bench-{}", getpid());
    const OnExit removeSaves([&] { std::filesystem::remove_all(dataDir); });

    Horde horde(static_cast<int>(state.range()), dataDir);
    for (int second = 0; second < WarmUpSeconds; ++second) horde.RunOneSecond();
    horde.Kills = 0;
    for (auto _ : state) horde.RunOneSecond();
    state.counters["weapons"] = horde.WeaponCount;
    state.counters["kills"] = {static_cast<double>(horde.Kills), benchmark::Counter::kAvgIterations};
}

BENCHMARK(RunHorde)->Name("Horde")->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
