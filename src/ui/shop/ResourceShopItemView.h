#pragma once

#include "ui/shop/ShopItemView.h"

namespace ui {

/// The tile of a pack of one resource.
class ResourceShopItemView final : public ShopItemView {
public:
    struct Settings {
        ShopItemView::Settings Item;
        Ref<Text> ProfitText;
        /// Optional; shown until the store has named the price.
        Ref<SceneObject> LoadingWheel;
        /// Takes the button's place while a limit keeps the pack from being sold.
        Ref<SceneObject> SoldOutSign;
    };
    explicit ResourceShopItemView(Settings settings) : ShopItemView(settings.Item), _settings(std::move(settings)) {}

    Event<> Bought;

    CountableItemId ResourceForSale() const { return Content().Resource().Id; }

private:
    void Inject(Container& container) override;
    void OnPriceLoaded() override;
    void OnBought(Purchase&) override { Bought.Raise(); }
    void UpdateView() override;
    const ResourceContent& Content() const;

    Settings _settings;
};

}  // namespace ui
