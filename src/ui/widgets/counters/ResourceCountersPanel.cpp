/*
 * Joins three counter views into one panel. It passes their plus clicks on through its own event,
 * and finds the view for a resource id, so that callers can refresh it or aim flying icons at it.
 */
#include "ui/widgets/counters/ResourceCountersPanel.h"

namespace ui {

ResourceCountersPanel::ResourceCountersPanel(Settings settings) : _settings(std::move(settings)) {
    for (const auto& counter : {_settings.EnergyCounterView, _settings.GemsCounterView, _settings.MoneyCounterView}) {
        counter->OnPlusButtonClicked.Subscribe(this, &ResourceCountersPanel::PlusButtonClickInvoke);
    }
}

RectTransform& ResourceCountersPanel::GetFlyingResourceTarget(CountableItemId id) const {
    const UIResourceCounterView* counter = CounterOf(id);
    return counter ? counter->FlyingResourcesTarget() : RectOf(*this);
}

void ResourceCountersPanel::UpdateResourceCounter(CountableItemId id) {
    if (UIResourceCounterView* counter = CounterOf(id)) counter->DemandUpdateView();
}

UIResourceCounterView* ResourceCountersPanel::CounterOf(CountableItemId id) const {
    switch (id) {
        case CountableItemId::Money: return _settings.MoneyCounterView.Get();
        case CountableItemId::Gems: return _settings.GemsCounterView.Get();
        case CountableItemId::Fuel: return _settings.EnergyCounterView.Get();
        // Null makes an update do nothing and a flying target fall back to the panel.
        default: return nullptr;
    }
}

void ResourceCountersPanel::PlusButtonClickInvoke(CountableItemId id) {
    // The subscriptions last from construction on, so clicks are filtered here while the panel is
    // inactive or disabled.
    if (IsActiveAndEnabled()) OnPlusButtonClicked.Raise(id);
}

}  // namespace ui
