#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "model/counters/CountableItemConfig.h"
#include "ui/widgets/items/IItemView.h"

namespace ui {

/// A resource's icon with an amount, which can be tapped.
class CountableItemView : public Component, public IItemView {
public:
    struct Settings {
        Ref<engine::Button> Button;
        Ref<Image> Icon;
        Ref<Text> AmountText;
    };
    explicit CountableItemView(Settings settings) : _view(std::move(settings)) {}

    Event<> Clicked;

    /// Null until a resource is set.
    const CountableItemConfig* Countable() const { return _countable; }
    void SetView(const CountableItemConfig& countable, float displayingAmount);

private:
    void OnEnable() override;
    void OnDisable() override { _view.Button->Clicked.Unsubscribe(this); }

    Settings _view;
    const CountableItemConfig* _countable = nullptr;
};

}  // namespace ui
