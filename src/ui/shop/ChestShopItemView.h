/*
 * Extends the shop tile for one purchase to a chest that can be had in three ways. The base sells
 * the tile's own purchase by the price button, while the settings name two equivalent purchases
 * with buttons of their own.
 */
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "kit/dialog/IDialogService.h"
#include "model/counters/CountableItem.h"
#include "ui/shop/ShopItemView.h"
#include "ui/widgets/effects/PulseEffect.h"

namespace ui {

/// The tile of a chest, which is opened for its price, for a video or with a key.
class ChestShopItemView final : public ShopItemView {
public:
    struct Settings {
        ShopItemView::Settings Item;
        PurchaseId ForAdEquivalentId = PurchaseId::None;
        // A separate purchase, whose price also tells which currency counts as keys and how many
        // are needed.
        PurchaseId WithKeyEquivalentId = PurchaseId::None;
        Ref<Image> ChestIcon;
        Ref<Button> ShowInfoButton;
        Ref<Button> GetForAdButton;
        Ref<Button> OpenWithKeyButton;
        Ref<Text> NecessaryKeysText;
        Ref<PulseEffect> KeyPulseEffect;
        Ref<SceneObject> KeyShinyEffect;
    };
    // The base is built first and copies Item, so moving the settings into the member afterwards
    // takes nothing from it.
    explicit ChestShopItemView(Settings settings) : ShopItemView(settings.Item), _settings(std::move(settings)) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBought(Purchase& purchase) override;
    void UpdateView() override;

    bool IsCoolChest() const;
    bool HasEnoughKeys() const;
    void LayOutButtons();
    void UpdateKeysText();
    void OpenInfoDialog();

    Settings _settings;
    Ref<IDialogService> _dialogService;
    // The counter of the currency that the key purchase is priced in; resolved in Inject.
    Ref<CountableItem> _keysCountable;
    // Both widths are measured once in Inject, before any layout changes them.
    float _sourceKeyButtonWidth = 0;
    float _sourcePriceButtonWidth = 0;
};

}  // namespace ui
