#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/tween/Tween.h"
#include "model/counters/CountableItem.h"
#include "ui/widgets/counters/FlyingRewards.h"

namespace ui {

/// Shows the balance of a resource, and counts to each new one.
class UIResourceCounterView : public Component {
public:
    static constexpr float ScaleDuration = 0.2f;

    struct Settings {
        Ref<engine::Text> Text;
        CountableItemId ObservableItem = CountableItemId::None;
        bool UpdateWithObservableItem = true;
        /// Optional. Only a counter that rewards fly to holds its old amount until they land.
        Ref<RectTransform> FlyingResourcesTarget;
        /// Optional.
        Ref<Button> PlusButton;
    };
    explicit UIResourceCounterView(Settings settings) : _settings(std::move(settings)) {}

    Event<CountableItemId> OnPlusButtonClicked;
    Event<> OnHaveNotEnoughAmount;

    /// The amount that the text shows or is counting to.
    double DisplayedValue = 0;
    double FactualValue() const { return _countableItem->Amount(); }
    RectTransform& FlyingResourcesTarget() const { return *_settings.FlyingResourcesTarget; }

    void DemandUpdateView();
    void UpdateCounter(float duration, bool withScaling);

protected:
    virtual void UpdateView(float duration, bool withScaling);

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
    Ref<CountableItem> _countableItem;
    Ref<FlyingRewards> _flyingRewards;
    Vec3 _defaultScale{1};
    TaskScope _counting{this};
    Tween _sequence;
};

}  // namespace ui
