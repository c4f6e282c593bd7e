#pragma once

#include "bench/BenchedGame.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/run/LevelBuilder.h"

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

    int WeaponCount = 0;
    int Kills = 0;

private:
    void Spawn();

    playtest::Driver& _driver;
    size_t _size;
    size_t _spawned = 0;
    std::vector<Ref<SceneObject>> _living;
    Ref<LevelBuilder> _race;
    Ref<ISceneObjectPool> _pool;
    Ref<ControlledCar> _car;
};

}  // namespace bench
