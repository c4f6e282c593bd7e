/*
 * Sets up a desert race with a crowd around an armed, healed car, and advances it one frame per
 * Step. The constructor needs its order: the car exists only once the race has started, and the
 * warm-up needs both car and crowd.
 */
#include "bench/Horde.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "playtest/LookAtRun.h"

namespace bench {

namespace {

constexpr int WarmUpSeconds = 8;
/// The car circles with a radius of about 10.
constexpr float TurnRate = 1.4f;
constexpr std::array Weapons{PropertyGroupId::JustAGun,     PropertyGroupId::Rpg,
                             PropertyGroupId::Laser,        PropertyGroupId::MolotovCocktail,
                             PropertyGroupId::ElectricCoil, PropertyGroupId::Guardian};

}  // namespace

Horde::Horde(BenchedGame& game, int size) : _driver(game.Driver()) {
    playtest::EmptyTheDesert(false);
    game.Do("race Desert");
    _car = playtest::FindCar();
    game.MakeCarImmortal();
    for (const PropertyGroupId id : Weapons) {
        PropertyGroup& weapon = _car->CurrentEntity().GetPropertyGroup(id);
        weapon.TrySetLevel(weapon.MaxLevel());
        // Counts only the weapons that did reach their top level, so the reported number reveals
        // one that didn't.
        WeaponCount += weapon.IsMaxLevelReached();
    }
    _crowd.emplace(size);
    for (int frame = 0; frame < WarmUpSeconds * FramesPerSecond; ++frame) Step();
    // Drops the kills of the 480 warm-up frames.
    _crowd->Kills = 0;
}

void Horde::Step() {
    // At 1.4 radians a second the stick comes full circle in about 4.5 seconds.
    const auto heading = static_cast<float>(Time::Now()) * TurnRate;
    _driver.HoldStick({std::sin(heading), std::cos(heading)});
    _driver.Step();
    if (_car->IsDead() || _car->Movement()->IsPaused()) throw std::runtime_error("The horde's run has stopped");
}

int Horde::CountOnScreen() const {
    return std::ranges::count_if(_crowd->Soldiers(), [](const Ref<Enemy>& soldier) {
        const Vec3 position = soldier->Object().Position();
        // Bounds without size test only the soldier's position, not its whole body.
        return Camera::Main()->Sees(Bounds{position, position});
    });
}

}  // namespace bench
