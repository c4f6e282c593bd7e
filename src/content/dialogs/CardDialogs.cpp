/*
 * Builds the two card dialogs of a run, the choice at a level-up and the rewards of a crystal,
 * along with their cards. DefineCardDialogs registers the star that the card faces refer to by
 * name, then each dialog with its own family of blue, green and purple card templates. Both kinds
 * of card share AddCardFace and both dialogs share MakeCardScreen; the differences lie in how
 * cards appear and whether they can be clicked. Builders lay out the widgets first and add the
 * dialog or card component last, handing it references to them.
 */
#include "content/dialogs/RunDialogs.h"
#include "engine/feedback/Feedbacks.h"
#include "ui/dialogs/cards/InRaceRewardDialog.h"
#include "ui/widgets/effects/PopInEffect.h"

namespace content {

namespace {

// Three cards with gaps of 24 take 3 * 212 + 2 * 24 = 684, which fits the 700 of the level-up
// column. The width of 660 is what the crystal list's 700 leaves after its insets of 20.
constexpr Vec2 CardSize(660, 212);
// Six cells of 72 with gaps of 5 take 457, just inside the 460 that AddIndicators leaves beside
// its label.
constexpr int SlotsPerRow = 6;
/// Six weapons, and an evolution for each: the places beyond a row show only when they are filled.
constexpr int WeaponSlots = 2 * SlotsPerRow;
// AddCardFace passes this name to LevelStars, so it must be the one DefineCardDialogs registers.
constexpr const char* StarTemplate = "Cards/Star";

struct CardLook {
    Color Plate;
    Color Glow;
};

constexpr CardLook WeaponLook{Color::Hex(0x2f8fe8), Color::Hex(0x7fd0ff)};
constexpr CardLook PassiveLook{Color::Hex(0x4cb033), Color::Hex(0xb4f57a)};
constexpr CardLook EvolutionLook{Color::Hex(0x9a4df0), Color::Hex(0xffd75e)};

// Returns the settings only partly filled: a card that can be taken must still set its button and
// click feedbacks before the component is added.
InRaceRewardCard::Settings AddCardFace(UiParent parent, const CardLook& look) {
    Image& plate = AddCard(parent, Place::Fill(), look.Plate);
    Image& window = AddInset(plate, Place::Left({176, 176}, {16, 3}));
    AddIcon(window, Place::Fill(2), "icons/Glow", look.Glow);
    Image& icon = AddIcon(window, Place::Fill(14));

    // The icon window ends at 16 + 176 = 192, so starting at 202 leaves a gap of 10.
    RectTransform& side = AddNode(plate, "Side", Place::Fill({202, 21, 16, 12}));
    Text& title = AddText(side, Place::TopBand(46, 0, 8), Styles::Number(34, Colors::White, TextAlign::Left));
    Image& well = AddImage(side, Place::Fill({0, 40, 0, 48}), "ui/rounded", Color::Hex(0x141824, 0.5f));
    Text& description = AddText(well, Place::Fill({14, 4, 10, 4}), Styles::Sized(30, Colors::White, TextAlign::Left));
    auto& stars = AddRow(side, Place::BottomBand(40, -3, 6), 4, {0, 0.5f}).Object().Add<LevelStars>(StarTemplate);

    Image& sign = AddCard(plate, Place::PivotedInMiddle(Place::TopLeft({118, 46}, {-6, -10})), Palette::Red);
    AddLabel(sign, Place::Fill({6, 6, 6, 0}), "Card_New", Styles::Number(24));
    return {.Title = title, .Icon = icon, .Description = description, .Stars = stars, .NewIndicator = sign.Object()};
}

// The click scales Bounce and not the root, which carries the pop-in effect, so the two do not
// work on the same object.
void BuildChoiceCard(SceneObject& root, const CardLook& look) {
    MakeElement(root, Place::Center(CardSize));
    root.Add<PopInEffect>();
    SceneObject& bounce = AddNode(root, "Bounce").Object();
    SceneObject& face = AddNode(bounce, "Face").Object();
    InRaceRewardCard::Settings view = AddCardFace(face, look);
    // Clear, and so invisible, until the click feedbacks tint it yellow. The negative fill takes
    // it 6 beyond the face on each side.
    Image& outline = AddImage(face, Place::Fill(-6), "ui/outline", Colors::Clear);
    view.TakeButton = MakeButton(face, "card");
    // The curve ends at 1.03 and not at 1, so the chosen card stays slightly larger than its
    // neighbours after the bounce.
    view.OnClickFeedbacks = root.Add<FeedbackPlayer>(
        {.Steps = {feedbacks::Scale(bounce, Curve::Smooth({{0, 1}, {0.4f, 1.07f}, {1, 1.03f}}), 0.3f),
                   feedbacks::Call([&outline] { outline.SetColor(Palette::Yellow); })}});
    root.Add<InRaceRewardCard>(view);
}

// Has no button; the appearing player grows the face from 0.3 past full size to 1.06 and settles
// at 1.
void BuildExtraCard(SceneObject& root, const CardLook& look) {
    MakeElement(root, Place::Center(CardSize));
    SceneObject& face = AddNode(root, "Face", Place::Center(CardSize)).Object();
    auto& appearing = root.Add<FeedbackPlayer>(
        {.Steps = {feedbacks::Scale(face, Curve::Smooth({{0, 0.3f}, {0.65f, 1.06f}, {1, 1}}), 0.3f)}});
    root.Add<InRaceExtraRewardCard>({AddCardFace(face, look), appearing, root.Add<CanvasGroup>()});
}

// The family is a prefix that keeps the two sets apart: "Cards/" gives "Cards/Blue", "Cards/Extra"
// gives "Cards/ExtraBlue". The order of the result decides which look goes to weapons, passives
// and evolutions.
CardTemplates DefineCards(const std::string& family, void (*build)(SceneObject&, const CardLook&)) {
    const auto define = [&](const char* colour, const CardLook& look) {
        return Template::Define(family + colour, [=](SceneObject& root) { build(root, look); });
    };
    return {define("Blue", WeaponLook), define("Green", PassiveLook), define("Purple", EvolutionLook)};
}

/// A column of the design's size in the middle of the screen, under a glowing title.
RectTransform& MakeCardScreen(SceneObject& root, std::string titleTerm, Color glow) {
    RectTransform& page =
        AddNode(MakeBareDialog(root, Color::Hex(0x111733, 0.96f)), "Page", Place::Center({720, 1280}));
    AddRays(page, Place::Center({560, 560}, {0, 490}), glow.WithAlpha(0.4f));
    Text& title = AddLabel(page, Place::Center({680, 90}, {0, 450}), std::move(titleTerm), Styles::Banner());
    title.Object().Add<PopInEffect>();
    return page;
}

std::vector<Ref<AbilitySlot>> AddIndicators(UiParent parent, float fromTop, std::string term, Color color,
                                            int count = SlotsPerRow) {
    RectTransform& line = AddNode(parent, "Abilities", Place::TopBand(72, fromTop, 16));
    AddLabel(line, Place::Left({160, 60}, {6, 0}), std::move(term), Styles::Sized(26, color, TextAlign::Left));
    // Twelve weapon cells need two rows, 149 high at full size, in a line of 72; ShrinkToFit makes
    // them fit.
    RectTransform& row =
        AddGrid(line, Place::Fill({168, 0, 0, 0}), {.CellSize = {72, 72}, .Spacing = {5, 5}, .ShrinkToFit = true});
    std::vector<Ref<AbilitySlot>> slots;
    for (int i = 0; i < count; ++i) {
        Image& slot = AddInset(row, Place::Sized(72, 72));
        // Places from the seventh on start hidden but are still returned, so the dialog can switch
        // them on later.
        slot.Object().SetActive(i < SlotsPerRow);
        slots.emplace_back(slot.Object().Add<AbilityIndicator>(AddIcon(slot, Place::Fill(6))));
    }
    return slots;
}

void BuildLevelUpDialog(SceneObject& root, const CardTemplates& cards) {
    RectTransform& page = MakeCardScreen(root, "Cards_LevelUp", Palette::Yellow);
    Image& badge = AddIcon(page, Place::Center({132, 132}, {0, 556}), "icons/StarFull");
    Text& level = AddText(badge, Place::Center({84, 56}, {0, -6}), Styles::Number(44));
    AddLabel(page, Place::Center({680, 44}, {0, 384}), "Cards_Choose", Styles::Heading());
    auto& items = AddColumn(page, Place::Center({680, 700}, {0, -6}), 24).Object().Add<CanvasGroup>();

    Image& owned = AddPanel(page, Place::Bottom({660, 204}, {0, 48}));
    // The lines are 72 high and start at 20 and 98, which leaves 6 between them.
    AbilitySlots slots{AddIndicators(owned, 20, "Abilities_Weapons", Palette::Blue, WeaponSlots),
                       AddIndicators(owned, 98, "Abilities_Parts", Palette::Green)};

    auto& group = root.Add<CanvasGroup>();
    // Fades the whole dialog out in 0.2 seconds. The group sits on the same object as the player,
    // so the captured reference stays good as long as the player does.
    auto& hiding = root.Add<FeedbackPlayer>(
        {.Steps = {feedbacks::Value([&group](float alpha) { group.SetAlpha(alpha); }, {{0, 1}, {1, 0}}, 0.2f)}});
    root.Add<InRaceRewardDialog>({cards, items, level, hiding, std::move(slots)});
}

// The list spans from 355 down to -455 about the page's middle, between the heading above and the
// button below.
void BuildCrystalDialog(SceneObject& root, const CardTemplates& cards) {
    RectTransform& page = MakeCardScreen(root, "Cards_Crystal", Palette::Purple);
    AddIcon(page, Place::Center({124, 124}, {0, 556}), "icons/Crystal");
    AddLabel(page, Place::Center({680, 44}, {0, 384}), "Cards_AllYours", Styles::Heading());
    ScrollView& list = AddScrollList(page, Place::Center({700, 810}, {0, -50}), 24, Insets::All(20));
    AddScrollIndicator(list);
    Button& take = AddButton(page, "close", Place::Bottom({380, 112}, {0, 48}), ButtonColor::Yellow, "Cards_Take");
    root.Add<InRaceExtraRewardDialog>({take, cards, list});
}

}  // namespace

// Both pictures fill the same square and ActiveSwitcher chooses between them, the lit one given
// first; swapping them would turn the stars' meaning round.
Template DefineStar(std::string_view name, float size) {
    return Template::Define(name, [size](SceneObject& root) {
        MakeElement(root, Place::Sized(size, size));
        Image& dark = AddIcon(root, Place::Fill(), "icons/StarEmpty");
        Image& lit = AddIcon(root, Place::Fill(), "icons/StarFull");
        root.Add<ActiveSwitcher>({lit.Object(), dark.Object()});
    });
}

void DefineCardDialogs() {
    DefineStar(StarTemplate, 38);
    // The cards are defined in the capture, once at registration, and not again each time the
    // dialog is built.
    DefineDialog(InRaceRewardDialogArgs::DialogName, [cards = DefineCards("Cards/", BuildChoiceCard)](
                                                         SceneObject& root) { BuildLevelUpDialog(root, cards); });
    DefineDialog(InRaceExtraRewardDialogArgs::DialogName, [cards = DefineCards("Cards/Extra", BuildExtraCard)](
                                                              SceneObject& root) { BuildCrystalDialog(root, cards); });
}

}  // namespace content
