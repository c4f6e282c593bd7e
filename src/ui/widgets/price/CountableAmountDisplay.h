#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "foundation/screenfit/LayoutElementTextResizer.h"
#include "model/counters/CountService.h"

namespace ui {

/// One line of a price: the resource's icon and an amount.
class CountableAmountDisplay : public Component {
public:
    struct Settings {
        Ref<engine::Text> Text;
        Ref<Image> Icon;
        /// Shows "balance/amount".
        bool ShowTotalAmount = false;
        bool PaintIfNotEnough = false;
        /// May be empty where no layout follows the text's width.
        Ref<LayoutElementTextResizer> LayoutElementResizer;
    };
    explicit CountableAmountDisplay(Settings settings) : _settings(settings) {}

    void Setup(const CountableItemConfig& countable, float displayAmount);

private:
    void Inject(Container& container) override;

    Settings _settings;
    Ref<CountService> _countService;
};

}  // namespace ui
