#pragma once

#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

class Health;

/// A flame that never flies: for its duration it burns the enemies within its trigger, at a fixed frequency.
/// Its object is sized for a flame 1 wide and 1 long.
class FlamethrowerProjectile final : public BaseProjectile {
public:
    using BaseProjectile::BaseProjectile;

private:
    void OnSetupEnded() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider* other) override;

    Task Fire(float duration);
    Task Attack(float frequency);

    std::vector<Ref<Health>> _enemies;
};

}  // namespace gameplay
