/*
 * Follows one Health at a time through its events and shows its points as a share of the maximum.
 * Damage and healing slide the bar, while a revival makes it jump.
 */
#include "gameplay/health/HealthBar.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/core/Log.h"

namespace gameplay {
namespace {

constexpr float SlideTime = 0.5f;

}  // namespace

void HealthBar::SetHealth(Ref<Health> health) {
    // Must come before the swap, as Unsubscribe works on the health held at the moment.
    Unsubscribe();
    _health = health;
    Subscribe();
}

void HealthBar::Subscribe() {
    // Both SetHealth and OnEnable lead here; this keeps one health from being subscribed twice.
    Unsubscribe();
    if (!_health) return Log::Warning("Health is null");
    _slider->SetValue(1);
    _health->Damaged.Subscribe(this, &HealthBar::OnHealthChanged);
    _health->Appended.Subscribe(this, &HealthBar::OnHealthChanged);
    _health->Revive.Subscribe(this, &HealthBar::OnRevive);
    OnHealthChanged();
}

void HealthBar::Unsubscribe() {
    if (!_health) return;
    _health->Damaged.Unsubscribe(this);
    _health->Appended.Unsubscribe(this);
    _health->Revive.Unsubscribe(this);
    Tweens::Kill(_slider.Get());
}

void HealthBar::OnHealthChanged() {
    Tweens::Kill(_slider.Get());
    Tweens::SliderValue(*_slider, ShareOf(_health->CurrentHealth()), SlideTime);
}

void HealthBar::OnRevive(float restored) {
    // The fatal hit has just started a slide toward 0, which would pull the revived bar down
    // again.
    Tweens::Kill(_slider.Get());
    _slider->SetValue(ShareOf(restored));
}

float HealthBar::ShareOf(float hitPoints) const {
    // A health that has no entity yet has no maximum.
    return _health->MaxHealth() > 0 ? Clamp01(hitPoints / _health->MaxHealth()) : 1;
}

}  // namespace gameplay
