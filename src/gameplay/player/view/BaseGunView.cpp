#include "gameplay/player/view/BaseGunView.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace gameplay {
namespace {

const Vec3 RecoilScale(1, 1, 0.8f);
constexpr float RecoilTime = 0.1f;
/// Degrees per second at which a turret without a target swings back to the front.
constexpr float ReturnSpeed = 200;

}  // namespace

void BaseGunView::SetTarget(Ref<SceneObject> target) {
    _targetTransform = target;
    Aim();
}

void BaseGunView::Activate(TaskScope& scope, AudioPlayer3D& player) {
    _audioPlayer = player;
    scope.Run(KeepAiming(this));
}

Task BaseGunView::KeepAiming(Ref<BaseGunView> view) {
    while (view) {
        view->Aim();
        co_await NextFrame();
    }
}

void BaseGunView::Aim() {
    // A dead enemy lies in the pool and will turn up somewhere else.
    if (_targetTransform && !_targetTransform->IsActive()) _targetTransform = nullptr;
    SceneObject& turret = *_settings.RotatableObj;
    if (_targetTransform) return turret.SetRotation(LookRotation(_targetTransform->Position() - Object().Position()));
    // Snapping back at every kill would leave the shot's flash pointing the wrong way.
    turret.SetRotation(
        RotateTowards(turret.Rotation(), LookRotation(Object().Forward()), ReturnSpeed * Time::DeltaTime()));
}

void BaseGunView::Shoot() {
    _audioPlayer->Play(_settings.ShotSound, Object());
    // The flash comes with the shot: a burst's next shot would cut off a recoil before it could show one.
    if (_settings.ShotParticle) _settings.ShotParticle->Restart();
    SceneObject& barrel = *_settings.ScalableObject;
    Tweens::Kill(&barrel);
    Tweens::Scale(barrel, RecoilScale, RecoilTime).OnComplete([&barrel] { Tweens::Scale(barrel, 1, RecoilTime); });
}

}  // namespace gameplay
