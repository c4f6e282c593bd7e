/*
 * Builds the main page of the menu: a level picker in the middle, with the time line, the start
 * button and two side buttons around it. LevelPicker is the hub, made first and then passed to
 * everything that depends on the chosen level. Buttons reach their handlers through subscriptions,
 * and the finished MainMenuLayoutPart passes the page's showing and hiding on to the picker and
 * the controller. The boss marker is a separate template that the time line finds by name, so
 * DefineMainPageTemplates has to run before a marker is created.
 */
#include "content/menu/Badges.h"
#include "content/menu/MenuFrame.h"
#include "content/menu/MenuTemplates.h"
#include "foundation/view/ActiveSwitcher.h"
#include "ui/menu/badges/NotificationSources.h"
#include "ui/menu/main/LevelLauncher.h"
#include "ui/menu/main/LevelMenuTimeLine.h"
#include "ui/menu/main/MainScreenPageController.h"
#include "ui/tutorial/overlay/TutorMarkers.h"
#include "ui/widgets/effects/Reaction.h"

namespace content {
namespace {

constexpr std::string_view BossMarkerTemplate = "Menu/BossMarker";

// The layers are nested, each inset from the one before: a marker of 68 leaves a disc of 60 and an
// icon of 50. The outermost image is returned, so switching its object switches the whole face.
SceneObject& AddMarkerFace(UiParent marker, Color disc, Color boss) {
    Image& rim = AddIcon(marker, Place::Fill(), "ui/circle", Palette::Ink);
    AddIcon(AddIcon(rim, Place::Fill(4), "ui/circle", disc), Place::Fill(5), "icons/Boss", boss);
    return rim.Object();
}

void BuildBossMarker(SceneObject& root) {
    MakeElement(root, Place::PivotedInMiddle(Place::Left({68, 68}, {-34, 0})));
    SceneObject& beaten = AddMarkerFace(root, Palette::Yellow, Colors::White);
    // The check hangs on the beaten face and so comes and goes with it.
    AddIcon(beaten, Place::BottomRight({36, 36}, {-10, -8}), "icons/Check");
    root.Add<ActiveSwitcher>({beaten, AddMarkerFace(root, Palette::Slate, Palette::Grey)});
}

LevelPicker& AddLevelPicker(SceneObject& page, Image& background, UiParent stage) {
    AddRays(stage, Place::Center({860, 860}, {0, 130}), Colors::White.WithAlpha(0.16f));
    // Made without a picture, like the page's backdrop; both are handed to the picker below.
    Image& island = AddIcon(stage, Place::Center({560, 480}, {0, 92}));
    island.Object().SetName("Island");
    Image& lock = AddIcon(island, Place::Center({170, 170}, {0, 30}), "icons/Lock");
    // The hint is a child of the lock, so hiding the lock hides the explanation as well.
    Image& hint = AddPill(lock, Place::Bottom({520, 84}, {0, -340}));
    AddLabel(hint, Place::Fill({24, 4, 24, 4}), "Menu_LockedHint");

    Image& plate = AddImage(stage, Place::Top({620, 96}, {0, 56}), "ui/header");
    Text& name = AddText(plate, Place::Fill({40, 18, 40, 6}), Styles::Number(44));
    // The component goes on the page and not on the stage, next to the controller and the layout
    // part that work with it.
    auto& picker = page.Add<LevelPicker>({.Background = background, .Island = island, .Lock = lock, .LevelName = name});

    const Vec2 arrowSize{80, 104};
    // The arrows call the picker directly, so it has to exist before they are wired.
    AddIconButton(stage, "main/previous", Place::Left(arrowSize, {10, 96}), "icons/ArrowLeft")
        .Clicked.Subscribe(&picker, &LevelPicker::ShiftLeft);
    AddIconButton(stage, "main/next", Place::Right(arrowSize, {10, 96}), "icons/ArrowRight")
        .Clicked.Subscribe(&picker, &LevelPicker::ShiftRight);
    return picker;
}

void AddTimeLine(UiParent stage, const Placement& place, LevelPicker& picker) {
    SceneObject& panel = AddPanel(stage, place).Object();
    RectTransform& record = AddRow(panel, Place::TopBand(44, 16), 10);
    AddIcon(record, Place::Sized(44, 44), "icons/Trophy");
    // The width of 0 is only a start: ContentFitter widens the label to its text, so the row
    // adapts to translations of any length and the time follows right after it.
    AddLabel(record, Place::Sized(0, 44), "Menu_BestTime", Styles::Number(28, Palette::Muted))
        .Object()
        .Add<ContentFitter>({.Width = true});
    // Holds a placeholder time until LevelMenuTimeLine, which gets this text as RecordText, writes
    // to it.
    Text& time = AddText(record, Place::Sized(104, 44), Styles::Number(34, Palette::Yellow, TextAlign::Left), "00:00");

    Slider& slider = AddProgressBar(panel, Place::Bottom({490, 32}, {0, 46}), Palette::Orange);
    AddIcon(slider, Place::Left({56, 56}, {-36, 6}), "icons/Flag");
    panel.Add<LevelMenuTimeLine>({.Picker = picker,
                                  .Group = panel.Add<CanvasGroup>(),
                                  .Slider = slider,
                                  .RecordText = time,
                                  .BossMarker = BossMarkerTemplate,
                                  .BossesViewsParent = AddNode(slider, "Bosses").Object()});
}

void AddStartButton(UiParent stage, const Placement& place, LevelPicker& picker) {
    // The holder carries the placement and the reactions, while the face inside it carries the
    // picture, the button and the launcher. A reaction such as the shake therefore belongs to an
    // object that has no layout role for the face's contents.
    SceneObject& holder = AddNode(stage, "Start", place).Object();
    SceneObject& face = AddImage(holder, Place::Fill(), ButtonSprite(ButtonColor::Yellow)).Object();
    auto& button = face.Add<Button>({.Name = "main/start"});
    face.Add<UiTutorTarget>(UiTutorTargetType::MenuStartRaceBtn);
    AddShine(button);
    AddLabel(face, Place::TopBand(72, 8, 20), "Menu_Start", Styles::Sized(60));
    // Created empty; the launcher gets the icon and the amount to fill in for the chosen level.
    const IconValue price = AddIconValue(face, Place::BottomBand(48, 22), {}, 32);

    auto& launcher = face.Add<LevelLauncher>({.Button = button,
                                              .NecessaryResourceImage = price.Icon,
                                              .NecessaryResourceAmountText = price.Value,
                                              .Picker = picker,
                                              .LockedSprite = ButtonSprite(ButtonColor::Grey)});
    // The sounds hang on the launcher's outcome and not on the click, because a click can end
    // either way: the race starts, or the launch is refused and the button shakes.
    holder.Add<Reaction>(launcher.Launched, Reaction::Settings{.Sound = "ui/start"});
    holder.Add<Reaction>(launcher.Refused, Reaction::Settings{"ui/error", Reaction::Motion::Shake});
}

// The strings are taken by value and moved on, so a caller's literal is turned into a string just
// once.
Button& AddSideButton(UiParent stage, std::string name, const Placement& place, std::string icon, std::string term) {
    Button& button = AddBlankButton(stage, std::move(name), place, ButtonColor::Blue);
    AddIcon(button, Place::Top({84, 84}, {0, 2}), std::move(icon));
    AddLabel(button, Place::BottomBand(30, 17, 4), std::move(term), Styles::Number(22));
    return button;
}

}  // namespace

MainMenuLayoutPart& BuildMainPage(SceneObject& page) {
    Image& background = AddBackdrop(page, {});
    background.SetRaycastTarget(true);
    RectOf(background).SetSizeDelta({90, 160});

    // On a taller screen the stage takes up a part of the extra height.
    RectTransform& stage =
        AddNode(AddPageBody(page), "Stage", {.AnchorMin = {0.5f, 0.2f}, .AnchorMax = {0.5f, 0.8f}, .Size = {720, 418}});
    LevelPicker& picker = AddLevelPicker(page, background, stage);
    // A point 30% up the stage. The stage is anchored from 0.2 to 0.8 of the page body, so 100
    // more units of body height make it 60 taller and lift this point by 18 from the stage's
    // bottom.
    const Vec2 belowIsland(0.5f, 0.3f);
    AddTimeLine(stage, Place::At(belowIsland, {620, 150}, {0, -50}), picker);
    AddStartButton(stage, Place::Bottom({350, 156}, {0, 40}), picker);

    const Vec2 sideSize{144, 132}, sideOffset{22, 46};
    Button& quests =
        AddSideButton(stage, "main/quests", Place::BottomLeft(sideSize, sideOffset), "icons/Quests", "Menu_Quests");
    // The source goes on the holder that AddNotification returns, and it gets the picker.
    AddNotification(quests).Add<QuestsNotification>(picker);
    Button& settings = AddSideButton(stage, "main/settings", Place::BottomRight(sideSize, sideOffset), "icons/Settings",
                                     "Menu_Settings");

    // Comes after the quests button because it takes that button's object, which it can then show
    // or hide as the page appears.
    auto& controller = page.Add<MainScreenPageController>({.Picker = picker, .QuestsChest = quests.Object()});
    quests.Clicked.Subscribe(&controller, &MainScreenPageController::OpenTasksDialog);
    settings.Clicked.Subscribe(&controller, &MainScreenPageController::OpenSettingsDialog);

    auto& part = page.Add<MainMenuLayoutPart>(MainMenuWindowType::Main);
    part.OnShowed.Subscribe(&controller, &MainScreenPageController::SwitchQuestsChestActivity);
    // Show and Hide have to stay a pair, so that the picker hears of both ends of the page's time
    // on screen.
    part.OnShowed.Subscribe(&picker, &LevelPicker::Show);
    part.OnHidden.Subscribe(&picker, &LevelPicker::Hide);
    return part;
}

void DefineMainPageTemplates() {
    Template::Define(BossMarkerTemplate, BuildBossMarker);
}

}  // namespace content
