#pragma once

#include "gameplay/enemies/soldier/Enemy.h"

namespace playtest {

using namespace app;

/// Takes the waves, the pick-ups that come by themselves and the cards out of Desert, so that in its next run each
/// second is like the last.
void EmptyTheDesert(bool keepsBoss);

/// A crowd of tough soldiers around the car of the current run, which keeps its size: each death brings a new one.
class EndlessHorde : public Tracked {
public:
    explicit EndlessHorde(size_t size);

    std::span<const Ref<Enemy>> Soldiers() const { return _living; }

    int Kills = 0;
    float DamageTaken = 0;

private:
    void Refill();
    void Spawn();

    size_t _size;
    size_t _spawned = 0;
    std::vector<Ref<Enemy>> _living;
};

}  // namespace playtest
