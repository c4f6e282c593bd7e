#pragma once

#include "gameplay/player/guns/BaseGun.h"

namespace gameplay {

/// A main gun whose shot is a flame that stays on the muzzle and keeps turning towards the target.
class Flamethrower final : public BaseGun {
public:
    using BaseGun::BaseGun;

private:
    void Deactivate() override;
    BaseProjectile* CreateProjectile() override;
    Task FollowToTarget(Ref<SceneObject> flame);

    /// Only the newest flame turns.
    TaskScope _following{this};
};

}  // namespace gameplay
