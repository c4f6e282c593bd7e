/*
 * Ties buttons to purchases and keeps a tile's price text current. Offer makes three links: a
 * click tries to buy, a completed purchase calls OnBought, and a polling task watches the status.
 * The last two end in UpdateView, and OnDisable undoes all three.
 */
#include "ui/shop/ShopItemView.h"

#include "engine/di/Container.h"

namespace ui {

Task WatchPurchaseStatus(Ref<Purchase> purchase, std::function<void()> onChanged) {
    // Never ends by itself, so its owner has to cancel it, as OnDisable does. A status that
    // changes and reverts within one second goes unnoticed.
    while (true) {
        const Purchase::Status status = purchase->GetPurchaseStatus();
        co_await Delay(1, TimeMode::Real);
        if (purchase->GetPurchaseStatus() != status) onChanged();
    }
}

void ShopItemView::Inject(Container& container) {
    _purchaseController = container.Resolve<PurchaseController>();
}

void ShopItemView::OnEnable() {
    Offer(_item.PurchaseId, TryPurchaseButton());
}

void ShopItemView::OnDisable() {
    _statusWatches.Cancel();
    // The exchange leaves _offers empty, so the next OnEnable does not add to old entries.
    for (const auto& [purchase, button] : std::exchange(_offers, {})) {
        if (purchase) purchase->Bought.Unsubscribe(this);
        if (button) button->Clicked.Unsubscribe(this);
    }
}

void ShopItemView::Offer(PurchaseId id, Button& button) {
    Purchase& purchase = GetPurchase(id);
    _offers.emplace_back(purchase, button);
    button.Clicked.Subscribe(this, [this, id] { TryBuy(id); });
    purchase.Bought.Subscribe(this, [this](Purchase& bought) {
        OnBought(bought);
        UpdateView();
    });
    _statusWatches.Run(WatchPurchaseStatus(purchase, [this] { UpdateView(); }));
}

void ShopItemView::TryBuy(PurchaseId id) {
    if (_purchaseController->CanBuy(id)) {
        _purchaseController->Buy(id);
    } else {
        Refused.Raise();
    }
}

void ShopItemView::UpdateView() {
    // For such a price neither the text nor OnPriceLoaded is touched.
    if (OwnPurchase().Dto().IsPriceOverloaded) return;
    const std::optional<std::string> price = OwnPurchase().TryGetPriceString();
    _item.PriceText->SetText(price.value_or(""));
    if (price) OnPriceLoaded();
}

}  // namespace ui
