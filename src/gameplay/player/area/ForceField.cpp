/*
 * Extends the pulse with a slowdown, set on each enemy just before its damage, and a scale that
 * follows the radius.
 */
#include "gameplay/player/area/ForceField.h"

#include "gameplay/enemies/soldier/Enemy.h"

namespace gameplay {

void ForceField::UpdateProperties() {
    // Must come first, as it sets the _radius that UpdateRadius uses.
    DefaultAoeAbility::UpdateProperties();
    _enemiesSpeedDebuff = Group().Get(PropertyId::SlowdownMultiplier, 1.f);
    UpdateRadius();
}

void ForceField::PreDamageAction(Enemy& enemy) {
    enemy.SetMovementSpeedMultiplier(_enemiesSpeedDebuff);
}

}  // namespace gameplay
