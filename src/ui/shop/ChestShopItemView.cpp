/*
 * Runs a chest tile whose buttons each stand for a purchase of their own: the base tile's price
 * button, and two more for a video and a key. Inject finds the key counter and notes the button
 * widths; enabling then makes the offers and listens to the counter. A purchase, a change of
 * status or a change in keys leads back to UpdateView, which lays out the buttons and rewrites the
 * key text. Whichever button was used, a completed purchase opens the same chest dialog.
 */
#include "ui/shop/ChestShopItemView.h"

#include "engine/di/Container.h"
#include "foundation/text/TextUtils.h"
#include "model/counters/CountService.h"
#include "ui/shop/ChestInfoDialog.h"
#include "ui/shop/ChestOpenDialog.h"

namespace ui {

void ChestShopItemView::Inject(Container& container) {
    // The base goes first, because GetPurchase below works through the controller it resolves.
    ShopItemView::Inject(container);
    _dialogService = container.Resolve<IDialogService>();
    _keysCountable = container.Resolve<CountService>()[GetPurchase(_settings.WithKeyEquivalentId).PriceType()];
    // Kept as the fixed base for LayOutButtons; scaling the current width instead would change it
    // further with each update.
    _sourceKeyButtonWidth = RectOf(*_settings.OpenWithKeyButton).Size().x;
    _sourcePriceButtonWidth = RectOf(TryPurchaseButton()).Size().x;
}

void ChestShopItemView::OnEnable() {
    ShopItemView::OnEnable();
    Offer(_settings.ForAdEquivalentId, *_settings.GetForAdButton);
    Offer(_settings.WithKeyEquivalentId, *_settings.OpenWithKeyButton);
    _settings.ShowInfoButton->Clicked.Subscribe(this, &ChestShopItemView::OpenInfoDialog);
    _keysCountable->NeedUpdateViews.Subscribe(this, &ChestShopItemView::UpdateView);
}

void ChestShopItemView::OnDisable() {
    if (_settings.ShowInfoButton) _settings.ShowInfoButton->Clicked.Unsubscribe(this);
    if (_keysCountable) _keysCountable->NeedUpdateViews.Unsubscribe(this);
    ShopItemView::OnDisable();
}

// The kind of chest is judged by the tile's own purchase, not by the one bought, so a key or a
// video opens the same kind as the price.
void ChestShopItemView::OnBought(Purchase& purchase) {
    _dialogService->CallDialog(ChestOpenDialog::DialogName, ChestOpenDialogArgs{{}, purchase, IsCoolChest()},
                               SourceContext::PROJECT_CONTEXT);
}

void ChestShopItemView::UpdateView() {
    ShopItemView::UpdateView();
    LayOutButtons();
    UpdateKeysText();
}

bool ChestShopItemView::IsCoolChest() const {
    const PurchaseId id = OwnPurchase().Id();
    // Relies on the order of the enum: the cool chest's ids must form one unbroken run between
    // these two, and an id inserted among them counts as cool.
    return id >= PurchaseId::CoolChestForAd && id <= PurchaseId::CoolChestForGems;
}

bool ChestShopItemView::HasEnoughKeys() const {
    return _keysCountable->HasNAmount(GetPurchase(_settings.WithKeyEquivalentId).GetPrice());
}

// There are three layouts. While the video is available, it shows with the key button at its full
// width and the price button is hidden. Otherwise, with enough keys, the key and price buttons
// share the row at 0.75 of their widths; without them the price button stands alone at 1.5. For
// source widths of 200 that is 150 and 150, or 300 alone.
void ChestShopItemView::LayOutButtons() {
    constexpr float SharedWidth = 0.75f, SoleWidth = 1.5f;
    const bool offersAd = GetPurchase(_settings.ForAdEquivalentId).IsPurchaseAvailable();
    const bool offersKeyAndPrice =
        !offersAd && GetPurchase(_settings.WithKeyEquivalentId).IsPurchaseAvailable() && HasEnoughKeys();

    _settings.GetForAdButton->Object().SetActive(offersAd);
    _settings.OpenWithKeyButton->Object().SetActive(offersAd || offersKeyAndPrice);
    TryPurchaseButton().Object().SetActive(!offersAd);
    RectOf(*_settings.OpenWithKeyButton).SetLength(0, _sourceKeyButtonWidth * (offersKeyAndPrice ? SharedWidth : 1));
    RectOf(TryPurchaseButton()).SetLength(0, _sourcePriceButtonWidth * (offersKeyAndPrice ? SharedWidth : SoleWidth));
}

void ChestShopItemView::UpdateKeysText() {
    _settings.NecessaryKeysText->SetText(fmt::format("{}/{}", TextUtils::ToShortString(_keysCountable->Amount()),
                                                     GetPurchase(_settings.WithKeyEquivalentId).Price()));
    _settings.KeyPulseEffect->SetEnabled(HasEnoughKeys());
    _settings.KeyShinyEffect->SetActive(HasEnoughKeys());
}

void ChestShopItemView::OpenInfoDialog() {
    _dialogService->CallDialog(ChestInfoDialog::DialogName,
                               ChestInfoDialogArgs{{}, _settings.ChestIcon->GetSprite(), IsCoolChest()},
                               SourceContext::PROJECT_CONTEXT);
}

}  // namespace ui
