#pragma once

#include "ui/widgets/counters/UIResourceCounterView.h"

namespace ui {

/// The menu's counters of fuel, gems and money.
class ResourceCountersPanel final : public Component {
public:
    struct Settings {
        Ref<UIResourceCounterView> EnergyCounterView;
        Ref<UIResourceCounterView> GemsCounterView;
        Ref<UIResourceCounterView> MoneyCounterView;
    };
    explicit ResourceCountersPanel(Settings settings);

    Event<CountableItemId> OnPlusButtonClicked;

    /// The panel itself for a resource without a counter.
    RectTransform& GetFlyingResourceTarget(CountableItemId id) const;
    void UpdateResourceCounter(CountableItemId id);

private:
    UIResourceCounterView* CounterOf(CountableItemId id) const;
    void PlusButtonClickInvoke(CountableItemId id);

    Settings _settings;
};

}  // namespace ui
