/*
 * Slides two doors over the screen and back. Show and Hide share one Slide, which starts from the
 * current closure, so turning back midway causes no jump.
 */
#include "ui/startup/LoadingCurtain.h"

#include "engine/tween/Tween.h"

namespace ui {

void LoadingCurtain::OnCreate() {
    Object().KeepAcrossScenes();
    SetClosure(0);
    _settings.View->SetActive(false);
}

Task LoadingCurtain::Slide(float closure, float duration) {
    _settings.View->SetActive(true);
    // Otherwise an unfinished slide would go on pulling the doors the other way.
    Tweens::Kill(this);
    co_await Tweens::Value(this, _closure, closure, duration, [this](float value) {
        SetClosure(value);
    }).SetEase(Ease::InOutQuad);
    _settings.View->SetActive(closure > 0);
}

void LoadingCurtain::SetClosure(float closure) {
    _closure = closure;
    // At a closure of 0.75, doors 600 high stand 150 from their shut positions and the emblem is
    // at half size.
    const float gap = (1 - closure) * _settings.UpperDoor->Size().y;
    _settings.UpperDoor->SetAnchoredPosition({0, gap});
    _settings.LowerDoor->SetAnchoredPosition({0, -gap});
    _settings.Emblem->SetLocalScale(InverseLerp(0.5f, 1, closure));
}

}  // namespace ui
