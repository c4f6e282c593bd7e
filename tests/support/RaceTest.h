#pragma once

#include "gameplay/player/ControlledCar.h"
#include "gameplay/run/LevelBuilder.h"
#include "support/GameTest.h"
#include "support/Stats.h"

namespace app {

/// The whole game, taken straight into the real race scene. It is launched already when the test begins.
class RaceTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    /// The level's loaded configuration, which may be changed before the race starts.
    static LevelConfig& ConfigOf(LevelId level);
    /// Takes from the level what would disturb a test: its enemies, the pick-ups that come by themselves and the
    /// level-ups with their cards.
    static void MakeQuiet(LevelId level);
    /// Makes the level quiet but for a plan of its own, written as the level files write theirs.
    static void PlanOnly(LevelId level, std::string_view plan);

    /// Starts a run as the menu would, but for free and whether the level is unlocked or not.
    void StartRace(LevelId level = LevelId::DesertTest);
    void StartQuietRace(LevelId level = LevelId::DesertTest);

    LevelBuilder& Race() const { return Resolve<LevelBuilder>(); }
    ControlledCar& Car() const;
    PropertyGroup& GroupOf(PropertyGroupId id) const { return Car().CurrentEntity().GetPropertyGroup(id); }
    /// The hit points that the car has lost.
    float CarDamage() const { return LostHealth(Car().Health()); }
    /// Holds the joystick there until it is called again.
    void Steer(Vec2 stick) { Do(fmt::format("stick {} {}", stick.x, stick.y)); }
    /// Switches off the first gun and the ramming.
    void Disarm() const;
};

}  // namespace app
