/*
 * Builds the quests dialog and the card it shows. The dialog is given the card's template name and
 * an empty strip as parent, so the cards themselves are made by QuestsDialog and not here. Both
 * templates have to be registered for the dialog to work.
 */
#include "content/menu/MenuTemplates.h"
#include "content/uikit/UiKit.h"
#include "content/widgets/ItemCards.h"
#include "ui/quests/QuestsDialog.h"
#include "ui/widgets/effects/Reaction.h"

namespace content {
namespace {

constexpr std::string_view CardTemplate = "Quests/Card";

// The glow is added before the picture, so it lies behind it, and their centres nearly meet: 24 +
// 160 = 184 and 84 + 95 = 179 units below the card's top.
void BuildCard(SceneObject& root) {
    MakeElement(root, Place::Center({350, 640}));
    Image& background = AddCard(root, Place::Fill());
    AddIcon(root, Place::Top({320, 320}, {0, 24}), "icons/Glow", Colors::White.WithAlpha(0.55f));
    Image& picture = AddIcon(root, Place::Top({190, 190}, {0, 84}));

    // Texts and reward share one node, which lets QuestCard treat them as a whole, apart from the
    // background, the picture and the status icon.
    RectTransform& details = AddNode(root, "Details");
    Text& type = AddText(details, Place::TopBand(52, 276, 20), Styles::Number(40, Palette::Yellow));
    Text& chapter = AddText(AddPill(details, Place::TopBand(52, 20, 16)), Place::Fill({16, 0, 16, 0}), Styles::Body());
    Text& description = AddText(details, Place::TopBand(100, 326, 20), Styles::Body());
    Image& well = AddInset(details, Place::BottomBand(180, 28, 20));
    AddLabel(well, Place::TopBand(34, 6, 16), "Quests_Reward", Styles::Sized(24, Palette::Muted));
    RectTransform& rewards = AddRow(well, Place::BottomBand(CardSide, 14));

    // The status icon is created inside this list, after the details, and so is drawn over them.
    root.Add<QuestCard>({.Background = background,
                         .ActiveBackground = Color::Hex(0x3f9bf0),
                         .InactiveBackground = Palette::LightSlate,
                         .Details = details.Object(),
                         .ChapterName = chapter,
                         .QuestImage = picture,
                         .QuestTypeText = type,
                         .QuestDescription = description,
                         .RewardView = "Rewards/Resource",
                         .RewardsParent = rewards.Object(),
                         .QuestStatus = AddIcon(root, Place::Bottom({170, 170}, {0, 80})),
                         .QuestStatusComplete = "icons/Check",
                         .QuestStatusUnavailable = "icons/Lock"});
}

// Rays and trophy are centred on one point, 120 units below the note's top: -80 + 200 and 20 +
// 100.
SceneObject& AddFinishedNote(UiParent parent) {
    RectTransform& note = AddNode(parent, "Finished", Place::Center({340, 400}));
    AddRays(note, Place::Top({400, 400}, {0, -80}), Palette::Yellow.WithAlpha(0.5f));
    AddIcon(note, Place::Top({200, 200}, {0, 20}), "icons/Trophy");
    AddLabel(note, Place::BottomBand(130), "Quests_AllDone", Styles::Heading());
    return note.Object();
}

void BuildQuestsDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {680, 930}, "Menu_Quests");
    Image& well = AddInset(frame.Body, Place::TopBand(684, 0, -8));
    RectTransform& window = AddNode(well, "Window", Place::Fill(4));
    // Cuts off cards that stick out at the sides, and the flash, which at 900 units is larger than
    // the window.
    window.Object().Add<RectMask>();
    SceneObject& finished = AddFinishedNote(window);
    RectTransform& strip = AddNode(window, "Cards", Place::Center({}));
    // Added after the strip to lie over the cards, and invisible at zero alpha until the reaction
    // below plays its burst.
    Image& flash = AddIcon(window, Place::Center({900, 900}), "icons/Rays", Palette::Yellow.WithAlpha(0));

    Button& take = AddButton(frame.Body, "take", Place::Bottom({340, 112}), ButtonColor::Green, "Quests_Take");
    AddShine(take);
    // Takes the same 112 units at the bottom as the button, so the two would overlap if shown
    // together. The dialog gets both.
    Text& pending = AddLabel(frame.Body, Place::BottomBand(112, 0, 30), "Quests_Pending", Styles::Body(Palette::Muted));

    // Cards are 350 wide but only 326 apart, so neighbours overlap by 24 units.
    auto& dialog = root.Add<QuestsDialog>({.View = {.CloseButton = frame.Close},
                                           .CardTemplate = CardTemplate,
                                           .CardsParent = strip,
                                           .TakeButton = take,
                                           .PendingNote = pending.Object(),
                                           .FinishedNote = finished,
                                           .OffsetBetweenCards = 326});
    flash.Object().Add<Reaction>(dialog.RewardTaken, Reaction::Settings{"ui/quest", Reaction::Motion::Burst});
}

}  // namespace

void DefineQuestTemplates() {
    DefineDialog(QuestsDialog::DialogName, BuildQuestsDialog);
    Template::Define(CardTemplate, BuildCard);
}

}  // namespace content
