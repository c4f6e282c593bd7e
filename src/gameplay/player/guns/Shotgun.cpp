/*
 * Spreads one shot over a fan by moving the shared target position before each spawn.
 */
#include "gameplay/player/guns/Shotgun.h"

namespace gameplay {

void Shotgun::UpdateProperties() {
    BaseGun::UpdateProperties();
    _bulletsCount = Group().Get<int>(PropertyId::ParallelTargetsAmount);
    _projectileAngle = Group().Get<float>(PropertyId::ProjectileAngle);
}

BaseProjectile* Shotgun::CreateProjectile() {
    const SceneObject& muzzle = *_gunSettings.ProjectileParent;
    const float targetHeight = _target->Position().y;
    const float step = _projectileAngle / static_cast<float>(_bulletsCount);
    // Integer halving keeps the fan symmetric: a count of 4 and an angle of 40 give pellets at
    // -20, -10, 0, 10 and 20 degrees.
    const int half = _bulletsCount / 2;
    for (int i = -half; i <= half; ++i) {
        const Vec3 direction = muzzle.Rotation() * AngleAxis(step * static_cast<float>(i), Axis::Up) * Axis::Forward;
        _targetPos = muzzle.Position() + direction * _radius;
        _targetPos.y = targetHeight;
        SpawnProjectile();
    }
    return nullptr;
}

}  // namespace gameplay
