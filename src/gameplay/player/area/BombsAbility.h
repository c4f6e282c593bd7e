#pragma once

#include "gameplay/player/area/BombBehaviour.h"
#include "gameplay/player/guns/ProjectileGun.h"

namespace gameplay {

/// Lays mines on a ring around the car after every cooldown, as long as fewer than its amount lie in the world.
class BombsAbility final : public ProjectileGun {
public:
    using ProjectileGun::ProjectileGun;

    void UpdateProperties() override;

private:
    struct LaidBomb {
        Ref<BombBehaviour> Bomb;
        Template Source;
    };

    Task AwaitTarget() override;

    Vec3 SlotPosition(int slot) const;
    void SpawnBomb(const Vec3& spawnPos);
    void OnExploded(const LaidBomb& laid);
    void TakeBackLostBombs();

    Template _bombTemplate;
    BombBehaviour::Charge _charge;
    std::vector<LaidBomb> _activeBombs;
};

}  // namespace gameplay
