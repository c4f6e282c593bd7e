/*
 * Makes the tiles that sell chests and packs, on the shop page and in the energy dialog. A tile
 * looks up its purchase config, lays out a card with pictures and price buttons, and then hands
 * the buttons and texts to an item view. From there the view is in charge, and its signals drive
 * the shake of a refusal and the bounce of a bought pack.
 */
#include "content/menu/ShopTiles.h"

#include "content/menu/Badges.h"
#include "engine/data/Resources.h"
#include "foundation/view/Rotator.h"
#include "ui/menu/badges/NotificationSources.h"
#include "ui/shop/ChestShopItemView.h"
#include "ui/shop/ResourceShopItemView.h"
#include "ui/widgets/effects/Reaction.h"

namespace content {
namespace {

// Refers to parts that the scene owns. It only carries them from AddPriceButton to the view of the
// same tile.
struct PriceButton {
    Button& Control;
    IconValue Price;
};

// The price's type decides the face of the button. Only the advert's text is final here; in the
// other cases the amount is left to the view that gets the text.
PriceButton AddPriceButton(UiParent parent, const Placement& place, PurchaseId id, ButtonColor color) {
    const CountableItemId kind = ConfigOf(id).PriceType;
    Button& button = AddBlankButton(parent, "shop/" + EnumName(id), place, color);
    const IconValue price = AddIconValue(button, ButtonFace(), {}, 30);
    // A price in real money has no item to picture, so the text stands alone.
    if (kind == CountableItemId::RealMoney) {
        price.Icon.Object().SetActive(false);
    } else if (kind == CountableItemId::Ad) {
        price.Icon.SetSprite("items/Ad");
        price.Value.SetTerm("Shop_Free");
        // A word takes more room than a number, so it is set smaller than the usual 30.
        price.Value.SetSize(26);
    } else {
        price.Icon.SetSprite(CountableItemConfig::Of(kind).Icon);
    }
    return {button, price};
}

// Shakes the plate and not the tile, whose position belongs to the row or column around it.
void AnswerRefusals(ShopItemView& view, const Image& plate) {
    plate.Object().Add<Reaction>(view.Refused, Reaction::Settings{"ui/error", Reaction::Motion::Shake});
}

SceneObject& AddLoadingWheel(UiParent button) {
    SceneObject& wheel = AddIcon(button, Place::Center({44, 44}, {0, 5}), "icons/Refresh").Object();
    wheel.Add<Rotator>({.Axis = -Axis::Forward, .Speed = 240, .Targets = {wheel}});
    return wheel;
}

// A purchase that is gone for good reads "Shop_SoldOut", any other "Shop_Tomorrow". The sign
// starts hidden and is for the view to show.
SceneObject& AddSoldOutSign(UiParent plate, const Placement& place, bool isForGood) {
    Image& sign = AddPill(plate, place);
    AddLabel(sign, Place::Fill({12, 4, 12, 4}), isForGood ? "Shop_SoldOut" : "Shop_Tomorrow",
             Styles::Body(Palette::Muted));
    sign.Object().SetActive(false);
    return sign.Object();
}

}  // namespace

// Searches the "purchases" resource from the start on each call, so the first entry with the id
// wins. An id without an entry throws instead of giving a tile without a price. The result refers
// to the stored entry.
const PurchaseConfig& ConfigOf(PurchaseId id) {
    const auto& configs = Resources::Get<PurchaseDataContainer>("purchases").PurchaseConfigs;
    const auto found = std::ranges::find(configs, id, &PurchaseConfig::ID);
    if (found == configs.end()) throw std::out_of_range(EnumName(id) + " is not on sale");
    return *found;
}

// The purchase for gems stands for the chest as a whole: its config gives the picture, and it is
// the view's main item. The purchases by advert and by key are passed along as its equivalents.
void AddChestTile(UiParent column, const ChestKind& chest) {
    SceneObject& tile = AddNode(column, fmt::format("{}Chest", chest.Name), Place::Sized(0, 272)).Object();
    Image& plate = AddCard(tile, Place::Fill(), chest.Tint);
    AddRays(plate, Place::Left({260, 260}, {-4, 2}), Colors::White.WithAlpha(0.4f));
    Image& icon = AddIcon(plate, Place::Left({230, 230}, {11, 24}), ConfigOf(chest.ForGems).Image);
    AddLabel(plate, Place::TopRight({336, 56}, {96, 20}), fmt::format("Shop_{}_Chest", chest.Name),
             Styles::Number(40, Colors::White, TextAlign::Left));
    AddLabel(plate, Place::TopRight({336, 66}, {96, 78}), fmt::format("Shop_{}_Chest_Hint", chest.Name),
             Styles::Sized(24, Colors::White, TextAlign::Left));
    Button& info = MakeButton(AddNode(plate, "Info", Place::PivotedInMiddle(Place::TopRight({80, 80}, {10, 10}))),
                              fmt::format("shop/{}ChestInfo", chest.Name));
    AddIcon(info, Place::Fill(10), "icons/Info");

    // The row has room for two of the three buttons, 2 × 208 + 10 = 426, so they cannot all show
    // at full size at once.
    const Placement size = Place::Sized(208, 92);
    RectTransform& row = AddRow(plate, Place::BottomRight({426, 92}, {16, 22}), 10);
    const PriceButton ad = AddPriceButton(row, size, chest.ForAd, ButtonColor::Green);
    const PriceButton key = AddPriceButton(row, size, chest.ForKey, ButtonColor::Yellow);
    const PriceButton gems = AddPriceButton(row, size, chest.ForGems, ButtonColor::Green);
    // Beside the button, not on it: the sign has to hear of the buy that hides the button.
    AddNotification(plate, Place::BottomRight({44, 44}, {222, 86})).Add<PurchaseViewNotification>(chest.ForAd);

    auto& view = tile.Add<ChestShopItemView>({
        .Item = {chest.ForGems, gems.Price.Value, gems.Control},
        .ForAdEquivalentId = chest.ForAd,
        .WithKeyEquivalentId = chest.ForKey,
        .ChestIcon = icon,
        .ShowInfoButton = info,
        .GetForAdButton = ad.Control,
        .OpenWithKeyButton = key.Control,
        .NecessaryKeysText = key.Price.Value,
        .KeyPulseEffect = key.Price.Root.Object().Add<PulseEffect>({.Multiplier = Vec2(1.15f), .LoopDuration = 1}),
        .KeyShinyEffect = AddShine(key.Control),
    });
    AnswerRefusals(view, plate);
}

void AddPackTile(UiParent row, PurchaseId id, float width, Color tint) {
    const PurchaseConfig& config = ConfigOf(id);
    // A limit of exactly one purchase decides two things: the ribbon on the picture, and a sign
    // that says sold out instead of tomorrow.
    const bool isSoldOnce = config.PurchaseLimit == 1;
    SceneObject& tile = AddNode(row, EnumName(id), Place::Sized(width, PackHeight)).Object();
    Image& plate = AddCard(tile, Place::Fill(), tint);
    AddIcon(plate, Place::Top({214, 214}, {0, 26}), "icons/Glow", Colors::White.WithAlpha(0.6f));
    Image& picture = AddIcon(plate, Place::Top({156, 156}, {0, 58}), config.Image);
    if (isSoldOnce) {
        AddIcon(plate, Place::TopRight({110, 110}, {2, 132}), "shop/RibbonX2")
            .Object()
            .SetLocalRotation(Euler(0, 0, 12));
    }
    Text& amount = AddText(plate, Place::TopBand(48, 12, 12), Styles::Number(40));

    const Placement foot = Place::BottomBand(84, 16, 12);
    const bool isForGems = config.PriceType == CountableItemId::Gems;
    const PriceButton buy = AddPriceButton(plate, foot, id, isForGems ? ButtonColor::Blue : ButtonColor::Green);
    // Only payments in real money get a loading wheel; the view has to accept null for the others.
    // The sign is made after the button and lies over it: it covers 24 to 96 units from the
    // bottom, the button 16 to 100.
    auto& view = tile.Add<ResourceShopItemView>({
        .Item = {id, buy.Price.Value, buy.Control},
        .ProfitText = amount,
        .LoadingWheel = config.PriceType == CountableItemId::RealMoney ? &AddLoadingWheel(buy.Control) : nullptr,
        .SoldOutSign = AddSoldOutSign(plate, Place::BottomBand(72, 24, 12), isSoldOnce),
    });
    AnswerRefusals(view, plate);
    picture.Object().Add<Reaction>(view.Bought, Reaction::Settings{"ui/purchase", Reaction::Motion::Bounce});
}

}  // namespace content
