/*
 * Burns along the pair of trails: at every tick ApplyDamage walks their points and hurts the
 * enemies in one box per segment. Setup must come first, as it supplies the pause service, the
 * damage and the callback that the routines use. ResetTrails starts the end, in which the trails
 * shrink, the damage stops, the callback is called and the object is destroyed, in that order.
 */
#include "gameplay/player/area/FireTrail.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/BaseEnemy.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr float ShrinkDuration = 0.5f;
constexpr size_t MaxTargetsInSegment = 32;
const Vec3 SegmentHalfExtents{1, 0.5f, 1};

}  // namespace

void FireTrail::Setup(PauseService& pauseService, SceneObject& parent, float damageFrequency, float damage,
                      float burnDuration, std::function<void()> endCallback) {
    _pauseService = pauseService;
    _damage = damage;
    _burnDuration = burnDuration;
    _endCallback = std::move(endCallback);
    SetTrailTime(burnDuration);
    // The parent comes first, so that the local values below place the trail at its origin with
    // its heading.
    Object().SetParent(&parent);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(NoRotation);
    _burnRoutine = StartRoutine(StartBurning(damageFrequency));
}

// Points already laid go on burning when this is off, since the damage goes by points and not by
// emission.
void FireTrail::ChangeTrailEmit(bool status) {
    for (const Ref<TrailRenderer>& trail : _fireTrails) trail->SetEmitting(status);
}

void FireTrail::ResetTrails() {
    StartRoutine(BurnOut());
}

Task FireTrail::StartBurning(float damageFrequency) {
    while (true) {
        co_await WaitWhile([this] { return _pauseService->IsPaused(); });
        ApplyDamage();
        co_await Delay(damageFrequency);
    }
}

Task FireTrail::BurnOut() {
    // The burn routine still runs during the shrinking, so what is left of the tracks keeps
    // hurting.
    co_await Tweens::Value(this, _burnDuration, 0.f, ShrinkDuration, [this](float seconds) { SetTrailTime(seconds); });
    _burnRoutine.Cancel();
    co_await WaitUntil([this] { return _fireTrails.front()->PointCount() == 0; });
    _endCallback();
    Object().Destroy();
}

void FireTrail::ApplyDamage() {
    const TrailRenderer& left = *_fireTrails[0];
    const TrailRenderer& right = *_fireTrails[1];
    std::array<Collider*, MaxTargetsInSegment> buffer;
    // A box needs the next left point for its direction, so the last left point starts none. With
    // 5 points on the left and 3 on the right, i runs from 0 to 2.
    for (int i = 0; i + 1 < left.PointCount() && i < right.PointCount(); ++i) {
        const Vec3 centre = Lerp(left.PointAt(i), right.PointAt(i), 0.5f);
        const Quat along = LookRotation(left.PointAt(i + 1) - left.PointAt(i));
        for (const Collider* target : Physics::OverlapBox(centre, SegmentHalfExtents, along, Layers::Enemy, buffer)) {
            if (const auto* enemy = target->Object().Get<BaseEnemy>())
                enemy->GetHealth().ApplyDamage(_damage, DamageDealerType::Player);
        }
    }
}

void FireTrail::SetTrailTime(float seconds) {
    for (const Ref<TrailRenderer>& trail : _fireTrails) trail->SetTrailTime(seconds);
}

}  // namespace gameplay
