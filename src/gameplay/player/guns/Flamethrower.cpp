#include "gameplay/player/guns/Flamethrower.h"

namespace gameplay {

void Flamethrower::Deactivate() {
    BaseGun::Deactivate();
    _following.Cancel();
    if (!IsBound() || Group().IsActive() || !_gunSettings.ProjectileParent) return;
    // An evolution is about to take the turret away, and the flames on it must still burn out.
    for (BaseProjectile* flame : _gunSettings.ProjectileParent->GetAllInChildren<BaseProjectile>())
        flame->Object().SetParent(nullptr);
}

BaseProjectile* Flamethrower::CreateProjectile() {
    BaseProjectile& flame = SpawnProjectile();
    // The muzzle is squeezed by the recoil, which must not stay in the flame's size.
    const Vec3 size = flame.Object().LocalScale();
    flame.Object().SetParent(_gunSettings.ProjectileParent.Get());
    flame.Object().SetLocalScale(size);
    _following.Restart(FollowToTarget(flame.Object()));
    return &flame;
}

Task Flamethrower::FollowToTarget(Ref<SceneObject> flame) {
    Quat heading = flame->Rotation();
    while (flame && flame->IsActive()) {
        // Once the target has fallen the flame holds its heading, instead of dipping with the barrel.
        if (_target && _target->IsActive())
            heading = LookRotation(ProjectOnPlane(_target->Position() - flame->Position(), Axis::Up));
        flame->SetRotation(heading);
        co_await NextPhysicsStep();
    }
}

}  // namespace gameplay
