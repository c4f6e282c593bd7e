/*
 * Handles one blade's contacts: Health takes damage, a bullet is deactivated, and contacts during
 * a pause are dropped.
 */
#include "gameplay/player/area/GuardianView.h"

#include "engine/di/Container.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/health/Health.h"
#include "gameplay/projectiles/BulletProjectile.h"

namespace gameplay {

void GuardianView::Inject(Container& container) {
    _scenePool = container.Resolve<ISceneObjectPool>();
}

void GuardianView::OnTriggerEnter(Collider& other) {
    if (_isPaused) return;
    auto* const health = other.Object().Get<Health>();
    auto* const bullet = other.Object().Get<BulletProjectile>();
    // Placed 0.7 of the way towards the other collider's centre, and before the damage, which may
    // remove that object.
    if (health || bullet) PlayEffect(*_scenePool, _hitEffect, Lerp(Object().Position(), other.WorldCentre(), 0.7f));
    if (health) health->ApplyDamage(_damage, DamageDealerType::Player);
    if (bullet) bullet->Deactivate();
}

}  // namespace gameplay
