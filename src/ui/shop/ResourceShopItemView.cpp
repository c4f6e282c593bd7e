/*
 * Shows a pack of one resource: the amount is written once on injection, while each update swaps
 * the buy button for the sold-out sign if a limit applies.
 */
#include "ui/shop/ResourceShopItemView.h"

#include "foundation/text/TextUtils.h"

namespace ui {

void ResourceShopItemView::Inject(Container& container) {
    ShopItemView::Inject(container);
    _settings.ProfitText->SetText(TextUtils::ToShortString(Content().Amount(), 2));
}

// Runs on every update that has a price, not just the first, so it must bear repeating.
void ResourceShopItemView::OnPriceLoaded() {
    if (_settings.LoadingWheel) _settings.LoadingWheel->SetActive(false);
}

void ResourceShopItemView::UpdateView() {
    ShopItemView::UpdateView();
    using enum Purchase::Status;
    const Purchase::Status status = OwnPurchase().GetPurchaseStatus();
    const bool isSoldOut = status == LimitReached || status == WaitingForTimeLimit;
    TryPurchaseButton().Object().SetActive(!isSoldOut);
    _settings.SoldOutSign->SetActive(isSoldOut);
}

const ResourceContent& ResourceShopItemView::Content() const {
    // The pack's first item must be a ResourceContent; an empty pack or another type throws.
    return dynamic_cast<const ResourceContent&>(*OwnPurchase().ContentPack().at(0));
}

}  // namespace ui
