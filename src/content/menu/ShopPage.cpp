/*
 * Fills the shop page with one scrolling column of titled sections: chests, gems, doubled gems,
 * money and fuel. The order of the calls is the order on the page. The tiles come from ShopTiles,
 * and PremShopPage receives the finished list and serves as the page's layout part.
 */
#include "content/menu/MenuFrame.h"
#include "content/menu/MenuTemplates.h"
#include "content/menu/ShopTiles.h"
#include "ui/shop/PremShopPage.h"

namespace content {
namespace {

// The list's width and margin are used twice, for the list itself and for the width of the packs.
// Both uses have to share these constants, or the rows no longer fit.
constexpr float ListWidth = 720;
constexpr float Margin = 18;
constexpr float Gap = 12;
constexpr float RowGap = 8;

void AddSectionTitle(UiParent column, std::string term) {
    RectTransform& band = AddNode(column, "Title", Place::Sized(0, 96));
    AddImage(band, Place::MiddleBand(8, -6), "ui/rounded", Palette::LightSlate.WithAlpha(0.5f));
    AddHeader(band, Place::Bottom({480, 84}), std::move(term));
}

// Splits the row evenly after taking off margins and gaps. Three packs get (720 - 36 - 24) / 3 =
// 220 units each, two get (720 - 36 - 12) / 2 = 336. At least one pack is required, as the width
// is divided by their count.
void AddPackRow(UiParent column, std::initializer_list<PurchaseId> packs, Color tint) {
    const auto count = static_cast<float>(packs.size());
    const float width = (ListWidth - 2 * Margin - (count - 1) * Gap) / count;
    RectTransform& row = AddRow(column, Place::Sized(0, PackHeight), Gap);
    for (const PurchaseId id : packs) AddPackTile(row, id, width, tint);
}

}  // namespace

MainMenuLayoutPart& BuildShopPage(SceneObject& page) {
    using enum PurchaseId;
    constexpr Color OfferTint = Color::Hex(0xe8569c), GemsTint = Color::Hex(0x7a66e0), MoneyTint = Color::Hex(0xf09a38);
    // Goes on the page and not in its body, so that it also covers the parts under the bars.
    AddBackdrop(page, "art/MenuBackdrop").SetRaycastTarget(true);

    // The list runs on under both bars. Its pivot is where a wanted pack comes to lie. At the top, the prices of the
    // first row of gems rest just above the navigation bar, clear of the selected tab's raised icon.
    ScrollView& list = AddScrollList(AddPageBody(page), {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.72f}, {}, {ListWidth, 64}},
                                     RowGap, {Margin, 90, Margin, 0});
    RectTransform& column = list.Content();
    AddSectionTitle(column, "Shop_Chests");
    AddChestTile(column, SpecialChest);
    AddChestTile(column, CoolChest);
    AddSectionTitle(column, "Item_Gems");
    AddPackRow(column, {GemsPack_S, GemsPack_M, GemsPack_L}, GemsTint);
    AddPackRow(column, {GemsPack_XL, GemsPack_XXL, GemsPack_3XL}, GemsTint);
    AddSectionTitle(column, "Shop_DoubleGems");
    AddPackRow(column, {GemsPack_S_X2, GemsPack_M_X2, GemsPack_L_X2}, OfferTint);
    AddPackRow(column, {GemsPack_XL_X2, GemsPack_XXL_X2, GemsPack_3XL_X2}, OfferTint);
    AddSectionTitle(column, "Item_Money");
    AddPackRow(column, {MoneyPack_S, MoneyPack_M, MoneyPack_L}, MoneyTint);
    AddSectionTitle(column, "Item_Fuel");
    AddPackRow(column, {EnergyForAd, EnergyForGems}, FuelTint);
    return page.Add<PremShopPage>(list);
}

}  // namespace content
