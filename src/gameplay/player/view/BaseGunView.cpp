#include "gameplay/player/view/BaseGunView.h"

#include "engine/tween/Tween.h"

namespace gameplay {
namespace {

const Vec3 RecoilScale(1, 1, 0.8f);
constexpr float RecoilTime = 0.1f;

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
    const Vec3 direction = _targetTransform ? _targetTransform->Position() - Object().Position() : Object().Forward();
    _settings.RotatableObj->SetRotation(LookRotation(direction));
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
