/*
 * Scrolls the shop's list at once, without animation, to a given tile or to the first one selling
 * a resource.
 */
#include "ui/shop/PremShopPage.h"

#include "ui/shop/ResourceShopItemView.h"

namespace ui {

void PremShopPage::SnapToResourceBlock(CountableItemId resourceId) {
    const auto packs = Object().GetAllInChildren<ResourceShopItemView>();
    const auto found = std::ranges::find(packs, resourceId, &ResourceShopItemView::ResourceForSale);
    if (found != packs.end()) SnapToTarget(RectOf(**found));
}

void PremShopPage::SnapToTarget(const RectTransform& target) {
    RectTransform& content = _scrollRect->Content();
    // The target's height in the list's own space; a target at -300 moves the content up by 300.
    const float height = _scrollRect->Object().InverseTransformPoint(target.Object().Position()).y;
    content.SetAnchoredPosition(content.AnchoredPosition() - Vec2(0, height));
    // Keeps the jump from running past either end.
    _scrollRect->SetNormalizedPosition(glm::clamp(_scrollRect->NormalizedPosition(), 0.f, 1.f));
}

}  // namespace ui
