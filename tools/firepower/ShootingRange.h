#pragma once

#include "engine/core/World.h"
#include "gameplay/player/ControlledCar.h"
#include "playtest/Driver.h"
#include "support/TemporaryFolder.h"

namespace playtest {

/// A game of its own, with a run of the emptied Desert in which the car is healed after every hit.
class ShootingRange : public Tracked {
public:
    explicit ShootingRange(uint64_t seed);

    /// The plan is only the level's boss, or nothing.
    void StartRun(bool withBoss);
    playtest::Driver& Driver() { return _driver; }
    ControlledCar& Car() const { return *_car; }

private:
    static constexpr int FramesPerSecond = 60;

    TemporaryFolder _saves;
    playtest::Driver _driver{FramesPerSecond};
    World _world;
    Ref<ControlledCar> _car;
};

}  // namespace playtest
