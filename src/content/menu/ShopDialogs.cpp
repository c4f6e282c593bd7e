/*
 * Builds the shop's three dialogs: the opening of a chest, a chest's contents with their chances,
 * and the purchase of energy. Looks, prices and tiles come from the chest kinds and helpers of
 * ShopTiles, so the dialogs agree with the shop page. The chances are worked out once, while the
 * contents dialog is being built.
 */
#include "content/menu/MenuTemplates.h"
#include "content/menu/ShopTiles.h"
#include "content/widgets/Counters.h"
#include "model/shop/content/ContentGenerators.h"
#include "ui/shop/ChestInfoDialog.h"
#include "ui/shop/ChestOpenDialog.h"
#include "ui/shop/EnergyPurchaseDialog.h"
#include "ui/widgets/effects/Reaction.h"

namespace content {
namespace {

// The chest's name is part of the path: "Cool" gives "shop/CoolChestOpen" and
// "shop/CoolChestClosed".
ChestOpenDialog::ChestViewSprites SpritesOf(const ChestKind& chest) {
    return {fmt::format("shop/{}ChestOpen", chest.Name), fmt::format("shop/{}ChestClosed", chest.Name), chest.Tint};
}

void BuildChestOpenDialog(SceneObject& root) {
    MakeElement(root, Place::Fill());
    AddBackdrop(root, "art/MenuBackdrop").SetRaycastTarget(true);
    // A point without size, 140 units below the middle. Everything on the stage is placed from it,
    // so the scene can be moved as one. The order of the calls below is the order of drawing, from
    // the rays at the back to the claim button in front.
    RectTransform& stage = AddNode(root, "Stage", Place::Center({}, {0, -140}));
    Image& rays = AddRays(stage, Place::Center({980, 980}, {0, 360}));
    AddImage(stage, Place::Center({440, 70}, {0, -178}), "ui/circle", Palette::Ink.WithAlpha(0.45f));
    // The pivot is at the chest's foot, so a change of scale keeps it standing on the ground. The
    // foot at -200 falls within the shadow, which spans -213 to -143. No picture is set, as the
    // dialog receives the sprites of both kinds.
    Image& chest = AddImage(stage, {.Pivot = {0.5f, 0}, .Position = {0, -200}, .Size = Vec2(420)}, {});
    Image& flash = AddIcon(stage, Place::Center({1100, 1100}, {0, 80}), "icons/Glow", Colors::White.WithAlpha(0));
    RectTransform& foreground = AddNode(stage, "Foreground");
    // The claim button doubles as the dialog's close button, hence its name.
    Button& claim = AddButton(AddNode(stage, "Claim", Place::Center({})), "close", Place::Center({360, 120}, {0, -340}),
                              ButtonColor::Green, "Shop_Claim");

    auto& dialog = root.Add<ChestOpenDialog>({.View = {.CloseButton = claim},
                                              .Foreground = foreground.Object(),
                                              .Chest = chest,
                                              .ChestRays = rays,
                                              .SpecialChestSprites = SpritesOf(SpecialChest),
                                              .CoolChestSprites = SpritesOf(CoolChest)});
    root.Add<Reaction>(dialog.Dropped, Reaction::Settings{.Sound = "ui/chest-drop"});
    flash.Object().Add<Reaction>(dialog.Opened, Reaction::Settings{"ui/chest-open", Reaction::Motion::Burst});
}

/// The chances are read from what the chest is drawn by, so that they are always true.
std::span<const EquipmentProb::RarityProbability> RaritiesOf(const ChestKind& chest) {
    // Expects a static generator whose first item is drawn by rarity. Any other kind makes a cast
    // throw std::bad_cast, and an empty list makes at(0) throw std::out_of_range, so a changed
    // config shows up when the dialog is built. Only the purchase for gems is read. The span does
    // not own the rarities.
    const auto& generator = dynamic_cast<const StaticGenerator&>(*ConfigOf(chest.ForGems).ContentGenerator);
    return dynamic_cast<const EquipmentProb&>(*generator.Items.at(0)).Rarities;
}

SceneObject& AddChances(UiParent well, const ChestKind& chest) {
    // Weights need not add up to 100, so they are summed first. Weights of 3 and 1 give 75% and
    // 25%. Each share is rounded by itself: three equal ones read 33% and add up to 99.
    float total = 0;
    for (const auto& rarity : RaritiesOf(chest)) total += static_cast<float>(rarity.GetWeight());

    RectTransform& row = AddRow(well, Place::Fill(), 0);
    for (const auto& rarity : RaritiesOf(chest)) {
        const std::string name = EnumName(rarity.Type);
        const float percent = 100 * static_cast<float>(rarity.GetWeight()) / total;
        RectTransform& cell = AddNode(row, name, Place::Sized(180, 170));
        Image& frame = AddImage(cell, Place::Top({128, 128}), "frames/" + name);
        AddText(frame, Place::Fill(8), Styles::Number(42), fmt::format("{:.0f}%", percent));
        // The rarity's number is the index of its colour. A rarity beyond the palette throws here.
        AddLabel(cell, Place::BottomBand(36), "Rarity_" + name,
                 Styles::Number(26, Palette::Rarities.at(static_cast<size_t>(rarity.Type))));
    }
    return row.Object();
}

void BuildChestInfoDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {640, 790}, "Shop_ChestContents");
    AddRays(frame.Body, Place::Top({380, 380}, {0, -30}), Palette::Yellow.WithAlpha(0.35f));
    Image& icon = AddIcon(frame.Body, Place::Top({300, 300}, {0, -16}));
    Text& info = AddText(frame.Body, Place::BottomBand(140, 222, 8), Styles::Sized(30));
    Image& well = AddInset(frame.Body, Place::BottomBand(210));
    // Both rows fill the same well, so only one should show at a time. The switcher knows them by
    // order alone, cool first and special second; swapped, a chest would show the other's chances.
    auto& chances = well.Object().Add<ActiveSwitcher>({AddChances(well, CoolChest), AddChances(well, SpecialChest)});
    root.Add<ChestInfoDialog>(
        {.View = {.CloseButton = frame.Close}, .ChestIcon = icon, .InfoText = info, .ExtraEquipmentView = chances});
}

void BuildEnergyDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {640, 640}, "Item_Fuel");
    AddLabel(frame.Body, Place::TopBand(100, 0, 8), "Shop_Fuel_Info");
    RectTransform& balances = AddRow(frame.Body, Place::TopBand(CounterHeight, 108), 40);
    for (const auto id : {CountableItemId::Fuel, CountableItemId::Gems})
        AddResourceCounter(balances, Place::Sized(190, CounterHeight), id);

    RectTransform& offers = AddRow(frame.Body, Place::BottomBand(PackHeight), 16);
    // The tiles carry their own buying logic, which is why the dialog below needs nothing but the
    // close button. They fit its width of 640: 2 × 280 + 16 = 576.
    for (const auto id : {PurchaseId::EnergyForAd, PurchaseId::EnergyForGems}) AddPackTile(offers, id, 280, FuelTint);
    root.Add<EnergyPurchaseDialog>({.CloseButton = frame.Close});
}

}  // namespace

void DefineShopTemplates() {
    DefineDialog(ChestOpenDialog::DialogName, BuildChestOpenDialog);
    DefineDialog(ChestInfoDialog::DialogName, BuildChestInfoDialog);
    DefineDialog(EnergyPurchaseDialog::DialogName, BuildEnergyDialog);
}

}  // namespace content
