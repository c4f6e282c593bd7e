#pragma once

#include "bench/BenchedGame.h"
#include "gameplay/player/ControlledCar.h"
#include "playtest/range/EndlessHorde.h"

namespace bench {

/// The real race scene, in which the car circles through a horde and fires six top-level weapons. In place of the
/// level's plan, each death brings a new soldier. Nobody levels up and the car is healed, so every second is alike.
class Horde : public Tracked {
public:
    /// Starts the run, and plays until the crowd has closed up and the pools have filled.
    Horde(BenchedGame& game, int size);

    void Step();
    /// The living soldiers that the camera sees.
    int CountOnScreen() const;
    int Kills() const { return _crowd->Kills; }

    int WeaponCount = 0;

private:
    playtest::Driver& _driver;
    std::optional<playtest::EndlessHorde> _crowd;
    Ref<ControlledCar> _car;
};

}  // namespace bench
