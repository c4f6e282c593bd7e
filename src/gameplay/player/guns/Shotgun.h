#pragma once

#include "gameplay/player/guns/BaseGun.h"

namespace gameplay {

/// A main gun whose shot is a level fan of pellets, out to the edge of its reach.
class Shotgun final : public BaseGun {
public:
    using BaseGun::BaseGun;

    void UpdateProperties() override;

private:
    BaseProjectile* CreateProjectile() override;

    /// An even count gets one more, for the middle of the fan.
    int _bulletsCount = 1;
    float _projectileAngle = 0;
};

}  // namespace gameplay
