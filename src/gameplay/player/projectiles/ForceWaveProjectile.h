#pragma once

#include "gameplay/projectiles/CommonProjectile.h"

namespace gameplay {

class Enemy;

/// A blast that damages the soldiers in its radius and, if its group has force, throws them back.
class ForceWaveProjectile final : public CommonProjectile {
public:
    using CommonProjectile::CommonProjectile;

private:
    void OnSetupEnded() override;
    void Blast(const Vec3& centre) override;
    void PushEnemy(Enemy& enemy);

    bool _hasPushForce = false;
    float _forceMagnitude = 0;
};

}  // namespace gameplay
