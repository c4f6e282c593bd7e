/*
 * Builds two dialogs for upgrading: one for a piece of equipment with its list of abilities, and
 * the garage with the car on its turntable. Both make their own name text and level bar, pass them
 * to AddOffer for the shared price and button, and put the resulting settings into their dialog
 * component. AddReactions comes last, since it listens to events of that component. Sibling order
 * matters throughout, because later siblings are drawn over earlier ones.
 */
#include "content/equipment/EquipmentParts.h"
#include "content/widgets/Counters.h"
#include "ui/equipment/dialogs/CarCardView.h"
#include "ui/equipment/dialogs/EquipmentAbilityInfoItem.h"
#include "ui/equipment/dialogs/EquipmentInfoDialog.h"
#include "ui/equipment/dialogs/GarageDialog.h"
#include "ui/tutorial/overlay/TutorMarkers.h"

namespace content {

namespace {

constexpr std::string_view AbilityLineTemplate = "Equipment/AbilityLine";
constexpr float OfferHeight = 176;

// The filling lies inside a rim of 4 on every side, so a track 34 high has a filling of 26. The
// track's size is read once, here, and its channel width becomes the longest filling; the shortest
// is 14, which leaves the bar's ends their shape.
WidthProgressBar& AddLevelBar(UiParent parent, const Placement& place) {
    constexpr float Rim = 4, ShortestFilling = 14;
    Image& track = AddImage(parent, place, "ui/bar_track");
    const Vec2 channel = RectOf(track).Size() - 2 * Rim;
    Image& filling = AddImage(track, Place::Left(channel, {Rim, 0}), "ui/bar_fill", Palette::Blue);
    return track.Object().Add<WidthProgressBar>({RectOf(filling), ShortestFilling, channel.x});
}

/// The price above the upgrade button, at the parent's bottom.
UpgradeDialog::Settings AddOffer(UiParent parent, Button& close, Text& name, WidthProgressBar& levelBar) {
    // The sign and the Upgrade node share this one band, and the dialog gets both so that it can
    // swap them. Whatever belongs to the offer has to go under Upgrade, or it would stay visible
    // beside the sign.
    RectTransform& place = AddNode(parent, "Offer", Place::BottomBand(OfferHeight));
    Text& maxLevel = AddLabel(place, Place::Fill(), "Equipment_MaxLevel", Styles::Title(Palette::Yellow));
    RectTransform& offer = AddNode(place, "Upgrade");
    // Two price displays of 284 with a gap of 16 make the row 584 wide.
    RectTransform& price = AddRow(offer, Place::TopBand(60), 16);
    return {
        .CloseButton = close,
        .NameLocalize = name,
        .LevelProgressBar = levelBar,
        .UpgradeButtonContainer = offer.Object(),
        .UpgradeButton = AddButton(offer, "upgrade", Place::Bottom({400, 104}), ButtonColor::Yellow,
                                   "Equipment_btn_Upgrade", "icons/ArrowUp"),
        .PriceDisplays = {AddPriceDisplay(price, Place::Sized(284, 60)), AddPriceDisplay(price, Place::Sized(284, 60))},
        .MaxLevelSign = maxLevel.Object()};
}

// Needs the finished dialog, as it subscribes to its events. The upgrade sound is given to the
// item alone; the rays react to the same event without one, so it isn't played twice. A failed
// purchase shakes the price together with the button, since both are in the container.
void AddReactions(UpgradeDialog& dialog, const UpgradeDialog::Settings& offer, UiParent item, Image& burst) {
    React(item, dialog.Upgraded, {"ui/upgrade", Reaction::Motion::Bounce});
    React(burst, dialog.Upgraded, {.Move = Reaction::Motion::Burst});
    React(*offer.UpgradeButtonContainer, dialog.NotEnoughResources, {"ui/error", Reaction::Motion::Shake});
}

// Puts the view on the text's own object, so the text passed in is the one that counts to the
// property's value.
EquipmentPropertyView& ShowProperty(Text& text, PropertyId id) {
    return text.Object().Add<EquipmentPropertyView>({{PropertyGroupId::BaseValues, id}, Counting(text)});
}

void BuildAbilityLine(SceneObject& root) {
    MakeElement(root, Place::Sized(0, 92));
    AddImage(root, Place::Fill(), "ui/rounded", Palette::Slate.WithAlpha(0.45f));
    Image& icon = AddIcon(root, Place::Left({64, 64}, {10, 0}));
    EquipmentAbilityInfoItem::Settings line{
        .IconImage = icon,
        .LockImage = AddIcon(icon, Place::Center({38, 38}), "icons/Lock"),
        .Text = AddText(root, Place::Fill({86, 2, 10, 2}), Styles::Sized(26, Colors::White, TextAlign::Left))};
    // The sprite's name is made from the enum's, so a new rarity needs a picture called
    // "frames/Perk" plus its name.
    for (const RarityTypeId rarity : EnumValues<RarityTypeId>()) {
        line.EnabledAbilitySprites.push_back({rarity, "frames/Perk" + EnumName(rarity)});
    }
    // A locked line keeps its colour under the lock, to tell which rarity opens it.
    line.DisabledAbilitySprites = line.EnabledAbilitySprites;
    root.Add<EquipmentAbilityInfoItem>(std::move(line));
}

void BuildInfoDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {672, 1060}, {});
    RectTransform& socket = AddNode(frame.Body, "Socket", Place::TopLeft({196, 196}, {8, 8}));
    // The rays are added before the card so that they shine from behind it. At 460 across they
    // reach 132 beyond the socket of 196 on each side.
    Image& burst = AddBurst(socket, 460);
    EquipmentItemView& card = AddEquipmentItemView(socket, Place::Fill());

    RectTransform& facts = AddNode(frame.Body, "Facts", Place::TopRight({372, 208}));
    Text& rarity = AddText(facts, Place::TopBand(44), Styles::Heading(Colors::White, TextAlign::Left));
    Image& plate = AddPill(facts, Place::TopBand(68, 50));
    RectTransform& stat = AddRow(plate, Place::Fill({14, 0, 14, 0}), 6, {0, 0.5f});
    Image& statIcon = AddIcon(stat, Place::Sized(60, 60));
    Text& value = AddText(stat, Place::Sized(0, 60), Styles::Number(42));
    Text& gain = AddText(stat, Place::Sized(0, 60), Styles::Number(34, Palette::Green));
    // Both texts start with no width and are fitted to their content, so the row moves the gain
    // along when the value gets more digits.
    for (Text* text : {&value, &gain}) text->Object().Add<ContentFitter>({.Width = true});
    Text& level = AddText(facts, Place::BottomBand(38, 40), Styles::Body(Colors::White, TextAlign::Left));
    WidthProgressBar& levelBar = AddLevelBar(facts, Place::BottomBand(34, 4));

    // Leaves 14 above the offer at the bottom and 18 below the facts, which are 208 high, at the
    // top. The offer's part follows OfferHeight; the 226 must be changed by hand if the facts
    // grow.
    Image& well = AddInset(frame.Body, Place::Fill({0, OfferHeight + 14, 0, 226}));
    ScrollView& lines = AddScrollList(well, Place::Fill({4, 8, 4, 4}), 8, Insets::All(10));

    const UpgradeDialog::Settings offer = AddOffer(frame.Body, frame.Close, frame.Title, levelBar);
    // Lets the tutorial find this button by its target type.
    offer.UpgradeButton->Object().Add<UiTutorTarget>(UiTutorTargetType::EquipmentInfoUpgradeBtn);
    auto& dialog = root.Add<EquipmentInfoDialog>({.Upgrade = offer,
                                                  .ItemView = card,
                                                  .RarityText = rarity,
                                                  .PropertyView = ShowProperty(value, PropertyId::BaseDamage),
                                                  .EquipmentUpgradeDifference = gain,
                                                  .ValueType = statIcon,
                                                  .DamageIcon = DamageIcon,
                                                  .HealthIcon = HealthIcon,
                                                  .LevelInfo = level,
                                                  .AbilityInfoTemplate = AbilityLineTemplate,
                                                  .AbilityInfoParent = lines.Content().Object()});
    AddReactions(dialog, offer, card, burst);
}

// The grey tint and the lock mark the car as one that can't be had yet. The name and both values
// are left empty here and handed to CarCardView along with the config.
void AddCarCard(UiParent row, EquipmentId id) {
    const EquipmentConfig& car = EquipmentConfig::Of(id);
    Image& card = AddCard(row, Place::Sized(220, 212), Palette::Slate);
    AddIcon(card, Place::Top({170, 150}, {0, -16}), car.Icon, Color::Hex(0x9aa3c4));
    AddIcon(card, Place::TopRight({40, 40}, {10, 10}), "icons/Lock");
    card.Object().Add<CarCardView>(
        {.AttachedCarConfig = &car,
         .HeaderLocalize = AddText(card, Place::BottomBand(36, 58, 8), Styles::Number(24)),
         .HealthText = AddIconValue(card, Place::BottomRight({100, 40}, {12, 18}), HealthIcon, 24).Value,
         .DamageText = AddIconValue(card, Place::BottomLeft({100, 40}, {12, 18}), DamageIcon, 24).Value});
}

void BuildGarageDialog(SceneObject& root) {
    const DialogFrame frame = MakePageDialog(root, "Equipment_Garage");
    constexpr float CardsHeight = 254, PanelHeight = 410;

    // The garage is as wide as the screen, and lies under the page.
    SceneObject& page = *frame.Window.Object().Parent();
    RectTransform& stage = AddNode(page, "Stage");
    stage.Object().SetSiblingIndex(0);
    // The table stands 128 above the panel's upper edge: 254 for the cards, 410 for the panel and
    // 128 more give 792. Changing either height moves the car along with the sheet.
    CarRotator& car = AddTurntable(stage, CardsHeight + PanelHeight + 128, "car", 1);
    Image& burst = AddBurst(*car.Object().Parent(), 760, {0, 110});
    // A new child comes last and would cover the car. Taking the car's index puts the rays
    // directly below it: with the car at 4 and the rays at 5, the rays go to 4 and the car moves
    // up to 5. The parent is the turntable's room, so the rays still lie above the backdrop.
    burst.Object().SetSiblingIndex(car.Object().SiblingIndex());

    RectTransform& others = AddNode(frame.Body, "Cars", Place::BottomBand(CardsHeight));
    AddLabel(others, Place::TopBand(36, 4), "Garage_ComingSoon", Styles::Sized(26, Palette::Muted));
    RectTransform& cards = AddRow(others, Place::BottomBand(212), 10);
    using enum EquipmentId;
    // Three cards of 220 with gaps of 10 take up 680.
    for (const EquipmentId id : {CarSkinWastelandWarrior, CarSkinHellHound, CarSkinSteelStalker}) AddCarCard(cards, id);

    RectTransform& sheet = AddNode(AddPanel(frame.Body, Place::BottomBand(PanelHeight, CardsHeight)), "Sheet",
                                   Place::Fill({32, 36, 32, 22}));
    Text& name = AddText(sheet, Place::TopLeft({400, 52}), Styles::Sized(40, Colors::White, TextAlign::Left));
    // The offset of 62 is the number's width of 56 and a gap of 6, so the word ends just before
    // the level.
    AddLabel(sheet, Place::TopRight({140, 52}, {62, 0}), "Text_Level", Styles::Body(Palette::Muted, TextAlign::Right));
    Text& level = AddText(sheet, Place::TopRight({56, 52}), Styles::Number(40, Palette::Yellow));
    WidthProgressBar& levelBar = AddLevelBar(sheet, Place::TopBand(30, 56));
    Text& damage = AddStatPlate(sheet, Place::TopLeft({296, 60}, {6, 100}), DamageIcon, "Equipment_Damage");
    Text& health = AddStatPlate(sheet, Place::TopRight({296, 60}, {0, 100}), HealthIcon, "Equipment_Health");

    // Here the name goes to a text on the sheet, whereas the equipment dialog uses its frame's
    // title.
    const UpgradeDialog::Settings offer = AddOffer(sheet, frame.Close, name, levelBar);
    auto& dialog = root.Add<GarageDialog>(
        {offer,
         car,
         level,
         {ShowProperty(damage, PropertyId::BaseDamage), ShowProperty(health, PropertyId::BaseHealthMaxAmount)}});
    AddReactions(dialog, offer, car, burst);
    // These two reactions have a sound and no motion.
    React(root, dialog.Showed, {"ui/open"});
    React(root, dialog.Hid, {"ui/close"});
}

}  // namespace

// The ability line is registered under the same constant that BuildInfoDialog passes on as
// AbilityInfoTemplate, so the two have to change together.
void DefineUpgradeDialogs() {
    Template::Define(AbilityLineTemplate, BuildAbilityLine);
    DefineDialog(EquipmentInfoDialog::DialogName, BuildInfoDialog);
    DefineDialog(GarageDialog::DialogName, BuildGarageDialog);
}

}  // namespace content
