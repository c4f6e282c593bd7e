/*
 * Keeps a text in step with a resource's balance. The item's update event runs through
 * DemandUpdateView and UpdateCounter to UpdateView, which counts from DisplayedValue to the
 * current amount and may pulse the object's scale. Enabling sets the amount without a pulse, or
 * holds the old one while rewards are in flight.
 */
#include "ui/widgets/counters/UIResourceCounterView.h"

#include "engine/di/Container.h"
#include "foundation/text/TextAnimationOps.h"
#include "foundation/text/TextUtils.h"
#include "model/counters/CountService.h"

namespace ui {

void UIResourceCounterView::Inject(Container& container) {
    _countableItem = container.Resolve<CountService>()[_settings.ObservableItem];
    _countableItem->NeedUpdateViews.Subscribe(this, &UIResourceCounterView::DemandUpdateView);
    _flyingRewards = container.Resolve<FlyingRewards>();
    // Read once, so that a pulse cut short cannot become the new resting size.
    _defaultScale = Object().LocalScale();
}

void UIResourceCounterView::OnEnable() {
    const CountableItemId id = _settings.ObservableItem;
    if (_settings.PlusButton)
        _settings.PlusButton->Clicked.Subscribe(this, [=, this] { OnPlusButtonClicked.Raise(id); });
    _countableItem->HaveNotEnoughAmount.Subscribe(this, [this] { OnHaveNotEnoughAmount.Raise(); });

    const IFlyingRewards* rewards = _flyingRewards->Launcher.Get();
    if (_settings.FlyingResourcesTarget && rewards && rewards->ContainsResource(id)) {
        // The held value differs from the balance, so a later DemandUpdateView has something to
        // count: with 100 held and 150 owned, it runs from 100 to 150.
        DisplayedValue = rewards->GetOldCounterValue(id);
        _settings.Text->SetText(TextUtils::ToShortString(DisplayedValue));
    } else {
        UpdateCounter(0, false);
    }
}

void UIResourceCounterView::OnDisable() {
    if (_settings.PlusButton) _settings.PlusButton->Clicked.Unsubscribe(this);
    if (_countableItem) _countableItem->HaveNotEnoughAmount.Unsubscribe(this);
}

void UIResourceCounterView::DemandUpdateView() {
    constexpr float CountDuration = 0.5f;
    if (_settings.UpdateWithObservableItem && DisplayedValue != FactualValue()) UpdateCounter(CountDuration, true);
}

void UIResourceCounterView::UpdateCounter(float duration, bool withScaling) {
    UpdateView(duration, withScaling);
    // Must follow UpdateView, which needs the old value as the start of its count.
    DisplayedValue = FactualValue();
}

void UIResourceCounterView::UpdateView(float duration, bool withScaling) {
    _counting.Restart(
        TextAnimationOps::DOCustomCounter(_settings.Text, DisplayedValue, FactualValue(), duration,
                                          [](double number) { return TextUtils::ToShortString(number); }));
    if (!withScaling) return;
    _sequence.Kill();
    // A duration of 0.5 gives 0.2 s of growth, 0.1 s of hold and 0.2 s of shrinking. Below 0.4
    // there is no hold, and the pulse outlasts the count.
    _sequence = Sequence(this)
                    .Append(Tweens::Scale(Object(), _defaultScale * 1.2f, ScaleDuration))
                    .AppendInterval(std::max(0.f, duration - 2 * ScaleDuration))
                    .Append(Tweens::Scale(Object(), _defaultScale, ScaleDuration));
}

}  // namespace ui
