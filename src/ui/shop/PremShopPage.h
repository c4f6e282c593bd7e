#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "model/counters/CountableItemConfig.h"
#include "ui/menu/MainMenuLayoutPart.h"

namespace ui {

/// The shop: a scrolling list of tiles.
class PremShopPage final : public MainMenuLayoutPart {
public:
    explicit PremShopPage(ScrollView& scrollRect)
        : MainMenuLayoutPart(MainMenuWindowType::PremShop), _scrollRect(scrollRect) {}

    /// Jumps to the first pack of that resource, if there is one.
    void SnapToResourceBlock(CountableItemId resourceId);
    /// Brings the target to the list's pivot, or as near as the list's ends allow.
    void SnapToTarget(const RectTransform& target);

private:
    Ref<ScrollView> _scrollRect;
};

}  // namespace ui
