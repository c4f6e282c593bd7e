#include "bench/Horde.h"

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/scene/Scenes.h"
#include "gameplay/enemies/soldier/Enemy.h"
#include "gameplay/run/location/Location.h"
#include "playtest/LookAtRun.h"

namespace bench {

namespace {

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

}  // namespace

Horde::Horde(BenchedGame& game, int size) : _driver(game.Driver()), _size(size) {
    auto& level = Resources::Get<LevelConfig>("Desert");
    level.NeedToCreateEnemiesOnScene = level.AreQuestsOnLevel = false;
    level.InteractiveObjects.SpawnInterval = std::numeric_limits<float>::max();
    Resources::Get<EntityConfig>(PlayerEntityName).UpgradeConditions.clear();
    game.Do("race Desert");

    Container& scene = World::Get<Scenes>().SceneContainer();
    _race = scene.Resolve<LevelBuilder>();
    _pool = scene.Resolve<ISceneObjectPool>();
    _car = playtest::FindCar();
    game.MakeCarImmortal();
    for (const PropertyGroupId id : Weapons) {
        PropertyGroup& weapon = _car->CurrentEntity().GetPropertyGroup(id);
        weapon.TrySetLevel(weapon.MaxLevel());
        WeaponCount += weapon.IsMaxLevelReached();
    }
    for (int frame = 0; frame < WarmUpSeconds * FramesPerSecond; ++frame) Step();
    Kills = 0;
}

void Horde::Step() {
    while (_living.size() < _size) Spawn();
    const auto heading = static_cast<float>(Time::Now()) * TurnRate;
    _driver.HoldStick({std::sin(heading), std::cos(heading)});
    _driver.Step();
    if (_car->IsDead() || _car->Movement()->IsPaused()) throw std::runtime_error("The horde's run has stopped");
}

int Horde::CountOnScreen() const {
    return std::ranges::count_if(_living, [](const Ref<SceneObject>& soldier) {
        return Camera::Main()->Sees(Bounds{soldier->Position(), soldier->Position()});
    });
}

void Horde::Spawn() {
    const std::string kind = Kinds[_spawned++ % Kinds.size()];
    const Template source("enemies/desert/" + kind);
    const Vec3 around = AngleAxis(Random::Range(0.f, 360.f), Axis::Up) * Axis::Forward * SpawnDistance;
    auto& soldier = _pool->Get<Enemy>(source);
    soldier.Setup(_race->Location().GetClosestSpawnPoint(_car->Object().Position() + around), _car->Object(),
                  Resources::Get<EntityConfig>("enemies/" + kind),
                  &Resources::Get<InteractiveObjectConfig>("ExperienceSmall"), _race->IOSpawner(), SoldierLevel);
    soldier.Died.SubscribeOnce(this, [this, &soldier, source] {
        _pool->Return(soldier, source);
        std::erase(_living, Ref(soldier.Object()));
        ++Kills;
    });
    soldier.Object().SetActive(true);
    _living.emplace_back(soldier.Object());
}

}  // namespace bench
