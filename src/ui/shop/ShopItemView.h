#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "model/shop/PurchaseController.h"

namespace ui {

/// Calls back within a real second of every change of the status: the store has named its price, or a wait is over.
Task WatchPurchaseStatus(Ref<Purchase> purchase, std::function<void()> onChanged);

/// A tile that sells one purchase by its price button.
class ShopItemView : public Component {
public:
    struct Settings {
        model::PurchaseId PurchaseId = model::PurchaseId::None;
        Ref<Text> PriceText;
        Ref<Button> TryPurchaseButton;
    };
    explicit ShopItemView(Settings settings) : _item(std::move(settings)) {}

    /// The player could not pay.
    Event<> Refused;

protected:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPriceLoaded() {}
    virtual void UpdateView();

    Purchase& GetPurchase(PurchaseId id) const { return _purchaseController->GetPurchase(id); }
    Purchase& OwnPurchase() const { return GetPurchase(_item.PurchaseId); }
    Button& TryPurchaseButton() const { return *_item.TryPurchaseButton; }
    /// Until the tile is disabled, the button buys that purchase and the view follows the purchase's status.
    void Offer(PurchaseId id, Button& button);
    virtual void OnBought(Purchase& purchase) = 0;

private:
    void OnStart() final { UpdateView(); }
    void TryBuy(PurchaseId id);

    Settings _item;
    Ref<PurchaseController> _purchaseController;
    std::vector<std::pair<Ref<Purchase>, Ref<Button>>> _offers;
    TaskScope _statusWatches{this};
};

}  // namespace ui
