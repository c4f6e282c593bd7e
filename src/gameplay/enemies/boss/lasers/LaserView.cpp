/*
 * Casts a ray along a shown beam and lets it either smash a prop or hurt a target, the latter no
 * more often than the cooldown allows. LaserGun shares the prop test.
 */
#include "gameplay/enemies/boss/lasers/LaserView.h"

#include "engine/physics/Collider.h"
#include "gameplay/health/Health.h"
#include "gameplay/run/props/DestructibleObject.h"

namespace gameplay {

bool TryBurnProp(const CastHit& hit, LayerMask destructibleObjectMask) {
    constexpr float Impulse = 5;
    const SceneObject& object = hit.Target->Object();
    if (!destructibleObjectMask.Contains(object.GetLayer())) return false;
    if (auto* prop = object.GetInParent<DestructibleObject>()) prop->DestructWithImpulse(-Impulse * hit.Normal);
    // True for the layer alone, even when there was no DestructibleObject to smash, so callers
    // look no further for a Health.
    return true;
}

void LaserView::Setup(PauseService& pauseService, float length, float shotCooldown, LayerMask targetLayerMask,
                      float damage) {
    _pauseService = pauseService;
    _length = length;
    _shotCooldown = shotCooldown;
    _layerMask = targetLayerMask;
    _damage = damage;
    _settings.LineRenderer->SetPoints({Vec3(0), Vec3(0, 0, length)});
    Hide();
}

void LaserView::Shoot() {
    const float now = _pauseService->TimeSinceLevelLoadWithoutPauseTime();
    if (_pauseService->IsPaused() || now - _lastShootTime < _shotCooldown) return;

    const auto hit = Physics::Raycast(Object().Position(), Object().Forward(), _length, _layerMask, Triggers::Include);
    if (!hit || TryBurnProp(*hit, _settings.DestructibleObjectMask)) return;
    if (Health* health = hit->Target->Object().Get<Health>()) {
        // Only a hit on a Health starts the cooldown; misses and props leave the beam ready for
        // the next frame.
        _lastShootTime = now;
        health->ApplyDamage(_damage, DamageDealerType::Player);
    }
}

}  // namespace gameplay
