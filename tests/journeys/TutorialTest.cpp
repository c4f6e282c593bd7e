/*
 * Plays the tutorial as a new player would and checks its overlay, its order and its recovery from
 * interruptions. Await waits for a step, Obey does what it asks, and PlayFrom and PlayUpTo chain
 * the two along the list of steps; the Expect helpers examine whatever is on display between them.
 * Progress is kept over Relaunch, so many tests interrupt a sequence, relaunch and see where it
 * resumes. Some tests hand requests straight to the view, and the last fixtures run the game on
 * altered tutorial settings.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/data/Files.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "foundation/scenes/SceneLoadService.h"
#include "gameplay/run/plan/GameMaster.h"
#include "support/RaceTest.h"
#include "ui/menu/badges/Notification.h"
#include "ui/tutorial/TutorConfig.h"
#include "ui/tutorial/TutorMenu.h"
#include "ui/tutorial/overlay/TutorItemsSpawner.h"
#include "ui/tutorial/overlay/TutorViewController.h"

namespace app {
namespace {

using enum TutorStepId;

// The steps in the order of play. PlayFrom and the restart tests compare steps with < and <=, so
// the enumerators have to be declared in this same order.
constexpr std::array Steps{HelperControlsStep1,
                           EquipmentIntroduction_OpenEquipPage,
                           EquipmentIntroduction_TapEquip,
                           EquipmentIntroduction_ClickApply,
                           EquipmentIntroduction_OpenStartRacePage,
                           EquipmentIntroduction_StartRace,
                           EquipmentUpgrade_OpenEquipmentPage,
                           EquipmentUpgrade_ClickEquipment,
                           EquipmentUpgrade_ClickInfoBtn,
                           EquipmentUpgrade_ClickUpgradeBtn};

class TutorialTest : public RaceTest {
protected:
    // Set in the constructor, because the fixture's SetUp runs after it and has to find the
    // tutorial switched on.
    TutorialTest() { SkipsTutorial = false; }

    TutorController& Tutor() const { return Resolve<TutorController>(); }
    // Looked up anew at each call, since a change of scene replaces the root. It needs the menu
    // scene to be loaded.
    MainMenuSceneRoot& MenuRoot() const {
        return *Ref(Resolve<SceneLoadService>().TryGetSceneRoot<MainMenuSceneRoot>());
    }
    bool IsIn(std::string_view scene) { return Look().Get<std::string>("scene") == scene; }

    /// Waits for the step and for its speech.
    void Await(TutorStepId step) {
        // Throws instead of recording a failure: a failed assertion in a helper would return from
        // the helper alone, and the test would go on tapping at the wrong step.
        if (!RunUntil([&] { return Tutor().DisplayedStep() == step; })) {
            throw std::runtime_error(EnumName(step) + " did not come");
        }
        RunFor(2);
    }

    void Drive() {
        // A thumb low on the middle of the screen that moves 100 pixels up. On 720 by 1280 it goes
        // from (360, 1062) to (360, 962), as commands count y from the top.
        const glm::ivec2 thumb = Screen::Get().Size() * Vec2(0.5f, 0.83f);
        Do(fmt::format("drag {0} {1} {0} {2} 0.3", thumb.x, thumb.y, thumb.y - 100));
    }

    void LeaveRun() {
        Tap("hud/pause");
        Tap("PauseDialog/exit");
        Tap("ExitDialog/exit");
    }

    /// Does what the step on display asks, and what it takes for the next one to come.
    void Obey(TutorStepId step) {
        // The first lesson is over once the car has been driven. The next one belongs to the menu,
        // so the run is left as well.
        if (step == HelperControlsStep1) {
            Drive();
            return LeaveRun();
        }
        // Taps where the hand points and not a button by name, so a hand that points wrongly
        // breaks the whole sequence.
        const Json hand = Look()["hand"];
        Do(fmt::format("tap {} {}", hand.Get<int>("x"), hand.Get<int>("y")));
        if (step != EquipmentIntroduction_StartRace) return;
        // Money and blueprints make an upgrade affordable, which the next sequence waits for. They
        // are given inside the run that the tap has just started, before it is left.
        Do("console Append Money 100000");
        Do("console Append WeaponBlueprints 1000");
        LeaveRun();
    }

    void PlayUpTo(TutorStepId last) {
        Tap("consent/accept");
        PlayFrom(HelperControlsStep1, last);
    }

    /// Leaves `last` on display; None plays to the end.
    void PlayFrom(TutorStepId first, TutorStepId last = None) {
        for (const TutorStepId step : Steps) {
            // Skips what was already learnt. None is not in the list, so with it the loop runs to
            // the end.
            if (step < first) continue;
            Await(step);
            // Returns before Obey, so the step stays on display with its speech finished.
            if (step == last) return;
            Obey(step);
        }
    }

    // Checks that nothing of the tutorial holds the menu any more: the overlay is empty, swipes
    // and scrolling work, and the item pop-up is free. It leaves the equipment page open, with the
    // pop-up showing if there is a card to tap.
    void ExpectFreeMenu() {
        ASSERT_TRUE(RunUntil([this] { return !Tutor().DisplayedStep(); }, 3));
        RunFor(1);
        EXPECT_THAT(Pictures(Tutor().View().Object()), testing::IsEmpty()) << "the overlay has gone from the screen";
        // The last lesson can end with this dialog still open, and it would cover the navigation.
        if (CanTap("EquipmentInfoDialog/close")) Tap("EquipmentInfoDialog/close");
        Tap("nav/equipment");
        EXPECT_TRUE(MenuRoot().SwipeLayout().IsSwipesEnabled());
        EXPECT_TRUE(MenuRoot().Object().GetInChildren<RecyclingList>()->Scroll().IsEnabled());
        const TutorMenu menu(MenuRoot());
        const HighlightedEquipmentItemView& popUp = menu.PopUp();
        EXPECT_TRUE(popUp.CanHide && popUp.IsActionBtnInteractable() && popUp.IsInfoBtnInteractable());
        EXPECT_FALSE(popUp.IsShown());

        // A card tapped after the lessons opens a pop-up that the lessons no longer hold.
        const std::vector cards = menu.InventoryCards();
        // A mishap that clears the equipment leaves no card to tap.
        if (cards.empty()) return;
        cards.front()->SelectButton().Click();
        RunFor(1);
        ASSERT_TRUE(popUp.IsShown());
        EXPECT_TRUE(popUp.CanHide && popUp.IsActionBtnInteractable() && popUp.IsInfoBtnInteractable());
        EXPECT_FALSE(Tutor().DisplayedStep());
    }

    void ExpectEachEventSentOnce() {
        const std::string events = AnalyticsText();
        for (const char* name :
             {"tutor_equip_start", "tutor_equip_complete", "tutor_upgrade_start", "tutor_upgrade_complete"}) {
            // The first and the last place of a name agree just when it occurs once; the line
            // above rules out that it is missing, when both would be npos.
            EXPECT_NE(events.find(name), std::string::npos) << name;
            EXPECT_EQ(events.find(name), events.rfind(name)) << name;
        }
    }

    /// The dimming leaves a hole just over the one button to tap, rings it, and the mechanic stands clear of it.
    void ExpectTheHoleOverTheButton(TutorStepId step) const {
        // What remains is the named buttons that a finger can reach. During these lessons that
        // must be one, and it is the target for the rest of the checks.
        std::vector buttons = FindActive<Button>();
        std::erase_if(buttons,
                      [](const Button* button) { return button->ControlName().empty() || !IsReachable(*button); });
        ASSERT_EQ(buttons.size(), 1u);
        const Rect target = RectOf(*buttons[0]).ScreenRect();

        const SceneObject& overlay = Tutor().View().Object();
        const Image *hole = nullptr, *dimming = nullptr, *rim = nullptr;
        // Tells the three images apart by structure: the one with a Cutout is the hole, its child
        // is the dimming, and what is left is the rim. The hole must be visited before its child,
        // or the dimming would be taken for the rim.
        for (const Image* image : overlay.Find("Blackout")->GetAllInChildren<Image>()) {
            if (image->Object().Get<Cutout>()) {
                hole = image;
            } else if (hole && image->Object().Parent() == &hole->Object()) {
                dimming = image;
            } else {
                rim = image;
            }
        }
        ASSERT_TRUE(hole && dimming && rim);
        const Rect cut = RectOf(*hole).ScreenRect(), ring = RectOf(*rim).ScreenRect();
        EXPECT_LT(glm::distance(cut.Center(), target.Center()), 1.5f);
        EXPECT_LT(glm::distance(cut.Size(), target.Size()), 1.5f);
        EXPECT_TRUE(rim->IsActiveAndEnabled());
        EXPECT_LT(glm::distance(ring.Center(), cut.Center()), 0.5f);
        // The ring is larger than the hole on both axes, but by less than 40 pixels: round a hole
        // of 200 by 80 it stays under 240 by 120.
        EXPECT_TRUE(glm::all(glm::greaterThan(ring.Size(), cut.Size())));
        EXPECT_TRUE(glm::all(glm::lessThan(ring.Size(), cut.Size() + 40.f)));

        const Rect screen{Vec2(0), Vec2(Screen::Get().Size())}, dimmed = RectOf(*dimming).ScreenRect();
        // The dimming may reach beyond the screen, but may fall short of an edge by no more than
        // half a pixel.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(dimmed.Min, screen.Min + 0.5f)) &&
                    glm::all(glm::greaterThanEqual(dimmed.Max, screen.Max - 0.5f)));
        EXPECT_GT(dimming->Alpha(), 0.5f);

        const Rect figure = RectOf(*overlay.Find("Figure")).ScreenRect();
        EXPECT_TRUE(figure.Intersection(cut).IsEmpty()) << "the mechanic covers the button";
        // An intersection with the screen that equals the figure itself means that no part of the
        // figure sticks out.
        EXPECT_TRUE(screen.Intersection(figure) == figure) << "the mechanic is off the screen";

        // The hand points where the step's settings put it beside the button.
        const TutorConfig config = TutorConfig::Load();
        // The step has to be in the settings, for the search result is used directly. The
        // reference points into config, which must therefore outlive it.
        const Request& request = std::ranges::find(config.StepsData, step, &TutorStepData::TutorStepId)->Request;
        const float scale = RectOf(*overlay.Find("Blackout")).ToScreen().Scale();
        const Vec2 fingertip(Tutor().View().Pointer().Object().Position());
        // The offset is in canvas units and the target in pixels, so the offset is scaled first:
        // at a scale of 1.5, 40 units become 60 pixels.
        EXPECT_LT(glm::distance(fingertip, target.Center() + request.PointerPositionOffset * scale), 1.5f);
    }

    /// While a lesson holds the pop-up, the button that it does not teach cannot be pressed.
    void ExpectThePopUpHeld(TutorStepId step) const {
        const HighlightedEquipmentItemView& popUp = TutorMenu(MenuRoot()).PopUp();
        // Both flags must be false for the negated "or" to pass: the pop-up cannot be dismissed,
        // and the button beside the taught one is dead. Other steps are not checked.
        if (step == EquipmentIntroduction_ClickApply) {
            EXPECT_FALSE(popUp.CanHide || popUp.IsInfoBtnInteractable());
        } else if (step == EquipmentUpgrade_ClickInfoBtn) {
            EXPECT_FALSE(popUp.CanHide || popUp.IsActionBtnInteractable());
        }
    }

    /// The hand swings in to touch the point it shows, and out again.
    void ExpectTheHandToTap() {
        // The hand's anchored position is measured from the pointer, so a length near 0 means that
        // it touches the point. Sixty frames have to contain a full swing for both bounds to be
        // met.
        const RectTransform& hand = RectOf(*Tutor().View().Pointer().Object().Find("Hand"));
        float nearest = 1e6, farthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            nearest = std::min(nearest, glm::length(hand.AnchoredPosition()));
            farthest = std::max(farthest, glm::length(hand.AnchoredPosition()));
        }
        EXPECT_LT(nearest, 1);
        EXPECT_GT(farthest, 10);
    }

    bool IsAnyBadgeShown() const {
        return std::ranges::any_of(MenuRoot().Object().GetAllInChildren<Notification>(), &Notification::IsVisible);
    }
};

class TutorialOnScreenTest : public TutorialTest, public testing::WithParamInterface<Vec2> {};

TEST_P(TutorialOnScreenTest, TheHandLeadsANewPlayerThroughEveryStep) {
    // Resized before the consent, so that the menu and the overlay are met at the tested size from
    // the start.
    Screen::Get().Resize(GetParam());
    Tap("consent/accept");
    for (const TutorStepId step : Steps) {
        SCOPED_TRACE(EnumName(step));
        Await(step);
        // Goes through the languages at each step while the speech is on display. The last
        // language stays set when the step is obeyed, which works because taps use the hand's
        // position and control names, not texts.
        for (const std::string& language : Localization::Get().Languages()) {
            Localization::Get().SetLanguage(language);
            RunFor(1.5);
            const std::vector texts = ShownTexts();
            const auto speech =
                std::ranges::find(texts, Localization::Get().Translate(EnumName(step)), &ShownText::Content);
            EXPECT_TRUE(speech != texts.end() && speech->Fits && speech->Translated) << language;
        }
        // The driving lesson has no button to point at, so the hole, the hand and the pop-up are
        // checked from the second step on.
        if (step != HelperControlsStep1) {
            EXPECT_EQ(ReachableButtons().size(), 1u) << Look()["buttons"].Dump();
            ExpectTheHoleOverTheButton(step);
            ExpectThePopUpHeld(step);
            ExpectTheHandToTap();
            // Badges stay hidden during the lessons, for they would draw the eye from the hand;
            // they are expected back once the tutorial is done.
            EXPECT_FALSE(IsAnyBadgeShown());
        }
        Obey(step);
    }
    EXPECT_TRUE(Tutor().AllTutorsCompleted());
    // The upgrade lesson has raised the weapon's level to 1, so the taps did real work.
    EXPECT_EQ(Resolve<EquipmentService>().FindActive(EquipmentType::Weapon)->Level(), 1);
    ExpectFreeMenu();
    EXPECT_TRUE(IsAnyBadgeShown());
    Tap("nav/main");
    EXPECT_TRUE(RunUntil([this] { return CanTap("main/quests"); }));
    ExpectEachEventSentOnce();

    // The finished tutorial must have been saved: after a relaunch, opening a page brings no
    // lesson.
    Relaunch();
    Tap("nav/shop");
    EXPECT_TRUE(Look()["tutorial"].IsNull());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialOnScreenTest,
                         testing::Values(Vec2(720, 1280), Vec2(1080, 2400), Vec2(1536, 2048)));

class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<TutorStepId> {};

TEST_P(TutorialRestartTest, AnUnfinishedSequenceStartsOverAndCanBeFinished) {
    const TutorStepId step = GetParam();
    PlayUpTo(step);
    Relaunch();
    if (step <= EquipmentIntroduction_ClickApply) {
        // The driving lesson repeats itself, while the three equipment steps up to ClickApply go
        // back to the start of their sequence. A player stopped at TapEquip therefore resumes at
        // OpenEquipPage.
        PlayFrom(std::min(step, EquipmentIntroduction_OpenEquipPage));
    } else {
        // With the item put on, the equipment sequence is not played again, though the player may
        // do nothing but start a race. The money and blueprints that Obey gives in that race are
        // missing, so they are given here; for later steps they were already saved.
        if (step <= EquipmentIntroduction_StartRace) {
            ASSERT_TRUE(RunUntil([this] { return CanTap("main/start"); }));
            EXPECT_FALSE(CanTap("main/quests"));
            Do("console Append Money 100000");
            Do("console Append WeaponBlueprints 1000");
        }
        PlayFrom(EquipmentUpgrade_OpenEquipmentPage);
    }
    EXPECT_TRUE(Tutor().AllTutorsCompleted());
    ExpectEachEventSentOnce();
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialRestartTest, testing::ValuesIn(Steps),
                         [](const auto& info) { return EnumName(info.param); });

// A step and what spoils it. A null ConsoleLine stands for reloading the menu scene in the middle
// of the step.
struct Mishap {
    TutorStepId Step;
    const char* ConsoleLine;
};

class TutorialMishapTest : public TutorialTest, public testing::WithParamInterface<Mishap> {};

TEST_P(TutorialMishapTest, AStepThatCannotBeDoneLetsGoUntilTheNextLaunch) {
    const auto [step, line] = GetParam();
    PlayUpTo(step);
    if (line) {
        Do(fmt::format("console {}", line));
    } else {
        Resolve<SceneLoadService>().LoadScene("MainMenu");
    }
    ExpectFreeMenu();

    // The money needed for an upgrade is back, yet the lesson must not return before the relaunch.
    Do("console Append Money 100000");
    RunFor(1);
    EXPECT_FALSE(Tutor().DisplayedStep());
    Relaunch();
    // After the relaunch the interrupted sequence begins at its own first step, and not at the one
    // that was spoilt.
    Await(step < EquipmentUpgrade_OpenEquipmentPage ? EquipmentIntroduction_OpenEquipPage
                                                    : EquipmentUpgrade_OpenEquipmentPage);
}

INSTANTIATE_TEST_SUITE_P(Mishaps, TutorialMishapTest,
                         testing::Values(Mishap{EquipmentIntroduction_OpenEquipPage, nullptr},
                                         Mishap{EquipmentIntroduction_TapEquip, "ClearEquipment"},
                                         Mishap{EquipmentIntroduction_ClickApply, "ClearEquipment"},
                                         Mishap{EquipmentUpgrade_ClickEquipment, "Reset Money"},
                                         Mishap{EquipmentUpgrade_ClickInfoBtn, nullptr},
                                         Mishap{EquipmentUpgrade_ClickUpgradeBtn, "Reset Money"}),
                         [](const auto& info) { return EnumName(info.param.Step); });

TEST_F(TutorialTest, TheFirstRunWaitsForThePlayerToDrive) {
    PlayUpTo(HelperControlsStep1);
    // Ref is tested as a condition further down: it turns false once the hint has been destroyed.
    const Ref hint(Tutor().ItemsSpawner().GetItem(TutorSpawnItemId::ControlsFinger, "HelperControlsStep1",
                                                  PositionId::HudAfterBlackout));
    // The finger on the hint goes back and forth, up and down.
    const SceneObject& finger = *hint->Object().Find("Fingertip");
    // Starts the bounds the wrong way round, so that the first frame sets both of them.
    Vec2 lowest(1e6), highest(-1e6);
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        lowest = glm::min(lowest, Vec2(finger.Position()));
        highest = glm::max(highest, Vec2(finger.Position()));
    }
    // The finger has to cover more than 20 pixels on both axes; a swing along one of them fails.
    EXPECT_TRUE(glm::all(glm::greaterThan(highest - lowest, Vec2(20))));
    // However long the player hesitates, the level stays empty of enemies until the drag.
    RunFor(7);
    EXPECT_EQ(Look()["run"].Get<std::string>("level"), "Desert");
    EXPECT_EQ(Look()["run"].Get<int>("enemies"), 0);
    Drive();
    EXPECT_FALSE(hint || Tutor().DisplayedStep());
    EXPECT_TRUE(RunUntil([this] { return Look()["run"].Get<int>("enemies") > 0; }));
}

TEST_F(TutorialTest, TheMechanicPopsInAndSpeaksFromAWideBubbleUnderHerNameThatNoTouchDarkens) {
    Tap("consent/accept");
    const SceneObject& overlay = Tutor().View().Object();
    ASSERT_TRUE(RunUntil([&] { return overlay.Find("Figure") && overlay.Find("Figure")->IsActive(); }));
    const SceneObject& figure = *overlay.Find("Figure");
    std::vector<float> scales;
    for (int frame = 0; frame < Fps; ++frame) {
        // Sampled before the frame is run, so the first value is the scale at which she appears.
        // The samples cover one second.
        scales.push_back(figure.LocalScale().x);
        RunFrames(1);
    }
    EXPECT_LT(scales.front(), 0.9f) << "she springs up from smaller";
    EXPECT_GT(std::ranges::max(scales), 1) << "past her size";
    EXPECT_EQ(scales.back(), 1);
    RunFor(1);

    const auto placeOf = [&](std::string_view sprite) {
        const auto images = figure.GetAllInChildren<Image>();
        const auto image = std::ranges::find(images, sprite, &Image::GetSprite);
        // A missing picture gives an empty rectangle, which then fails the comparisons below in
        // place of a crash.
        return image == images.end() ? Rect{} : RectOf(**image).ScreenRect();
    };
    const Rect whole = RectOf(figure).ScreenRect(), portrait = placeOf("art/Mechanic"), bubble = placeOf("ui/bubble");
    const auto texts = figure.GetAllInChildren<Text>();
    const auto name = std::ranges::find(texts, "Tutor_MechanicName", &Text::Term);
    ASSERT_NE(name, texts.end());
    // The label's parent is the tag behind the name, and it is the tag that straddles the bubble's
    // top edge.
    const Rect tag = RectOf(*(*name)->Object().Parent()).ScreenRect();
    EXPECT_NEAR(whole.Center().x, Screen::Get().Size().x / 2.f, 0.5f);
    EXPECT_NEAR(portrait.Max.y, whole.Max.y, 0.5f) << "her portrait tops the figure";
    // Screen y grows upwards here: the portrait's lower edge lies between the bubble's bottom and
    // top, so the two overlap.
    EXPECT_TRUE(portrait.Min.y < bubble.Max.y && portrait.Min.y > bubble.Min.y) << "the bubble hides her feet";
    EXPECT_TRUE(tag.Min.y < bubble.Max.y && tag.Max.y > bubble.Max.y) << "her name sits on the bubble's edge";
    EXPECT_GT(tag.Min.x, portrait.Center().x);
    EXPECT_NEAR(bubble.Min.x, whole.Min.x, 0.5f) << "a long speech takes the whole width";
    EXPECT_NEAR(bubble.Max.x, whole.Max.x, 0.5f);
    const auto speech = std::ranges::find(texts, Localization::Get().Translate("HelperControlsStep1"), &Text::GetText);
    ASSERT_NE(speech, texts.end());
    EXPECT_EQ((*speech)->ShownSize(), 32);

    // This lesson points with the finger on the stick, ringed, and not with the hand that points at buttons.
    EXPECT_FALSE(Tutor().View().Pointer().Object().IsActive());
    const Ref hint(Tutor().ItemsSpawner().GetItem(TutorSpawnItemId::ControlsFinger, "HelperControlsStep1",
                                                  PositionId::HudAfterBlackout));
    EXPECT_THAT(Sprites(*hint->Object().Find("Fingertip")), testing::ElementsAre("ui/ring", "art/Hand"));

    for (const Vec2& point : {portrait.Center(), bubble.Center()}) {
        Input::Get().Feed().MovePointer(point);
        Input::Get().Feed().SetPointerDown(true);
        RunFrames(1);
        const auto buttons = overlay.GetAllInChildren<Button>();
        // One pressed button proves that the touch landed on the overlay; without that, an
        // unchanged brightness would prove nothing.
        EXPECT_EQ(std::ranges::count_if(buttons, &Button::IsPressed), 1);
        for (const Button* button : buttons) EXPECT_EQ(button->Brightness(), 1);
        Input::Get().Feed().SetPointerDown(false);
        RunFor(0.5);
    }
}

TEST_F(TutorialTest, OnlyALessonThatPointsAtAButtonDimsTheScreenFadingInAndNoTouchDarkensTheDimming) {
    const auto dimming = [this]() -> const Image& {
        for (const Image* image : Tutor().View().Object().Find("Blackout")->GetAllInChildren<Image>()) {
            // The dimming is the image without a sprite, which sets it apart from the other images
            // under Blackout.
            if (image->GetSprite().empty()) return *image;
        }
        throw std::runtime_error("no dimming");
    };
    const auto fadeFrom = [&](TutorStepId step) {
        // Does not use Await, whose two seconds of waiting for the speech would let the whole fade
        // go by unseen.
        EXPECT_TRUE(RunUntil([&] { return Tutor().DisplayedStep() == step; }));
        std::vector<float> alphas;
        for (int frame = 0; frame < Fps; ++frame) {
            alphas.push_back(dimming().Alpha());
            RunFrames(1);
        }
        return alphas;
    };
    Tap("consent/accept");
    EXPECT_THAT(fadeFrom(HelperControlsStep1), testing::Each(0)) << "the driving lesson leaves the screen bright";
    Obey(HelperControlsStep1);
    const std::vector<float> alphas = fadeFrom(EquipmentIntroduction_OpenEquipPage);
    EXPECT_LT(alphas.front(), 0.35f);
    // Sorted values mean that the dimming does not flicker back on its way from below 0.35 to
    // about 0.7.
    EXPECT_TRUE(std::ranges::is_sorted(alphas));
    EXPECT_NEAR(alphas.back(), 0.7f, 0.01f);

    // A touch beside the hole and the mechanic meets the dimming, which keeps its look.
    const SceneObject& overlay = Tutor().View().Object();
    const Rect figure = RectOf(*overlay.Find("Figure")).ScreenRect();
    // Forty pixels below the figure, in the middle of the screen, where the touch meets the
    // dimming and nothing else.
    const Vec2 point(Screen::Get().Size().x / 2.f, figure.Min.y - 40);
    Input::Get().Feed().MovePointer(point);
    Input::Get().Feed().SetPointerDown(true);
    RunFrames(1);
    const auto& button = dimming().Object().Require<Button>();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.Brightness(), 1);
    Input::Get().Feed().SetPointerDown(false);
    RunFrames(1);
}

TEST_F(TutorialTest, TheMechanicStandsBackAndLetsTapsThroughWhileADialogIsOver) {
    PlayUpTo(HelperControlsStep1);
    const CanvasGroup& overlay = Tutor().View().Object().Require<CanvasGroup>();
    EXPECT_EQ(overlay.Alpha(), 1);
    EXPECT_TRUE(overlay.BlocksRaycasts());
    Tap("hud/pause");
    RunFor(0.5);
    // The step is still the one on display; the overlay merely turns transparent and stops
    // catching taps until the dialogs are gone.
    EXPECT_EQ(Tutor().DisplayedStep(), HelperControlsStep1);
    EXPECT_EQ(overlay.Alpha(), 0);
    EXPECT_FALSE(overlay.BlocksRaycasts());
    Tap("PauseDialog/exit");
    Tap("ExitDialog/exit");
}

TEST_F(TutorialTest, APlayerWhoLeavesWithoutDrivingIsTaughtAtTheNextLaunch) {
    PlayUpTo(HelperControlsStep1);
    LeaveRun();
    // Leaving does not block the session: the next sequence comes in the menu. The driving lesson
    // is still owed, and so comes first after the relaunch.
    Await(EquipmentIntroduction_OpenEquipPage);
    Relaunch();
    Await(HelperControlsStep1);
}

TEST_F(TutorialTest, ARunStartsWithoutFuelAndWithTheWeaponLeftOff) {
    // A new item comes first in the inventory, so the lesson is about that one.
    Resolve<EquipmentService>().FindActive(EquipmentType::Weapon)->SetRecentlyReceived(false);
    // The bumper takes the first place in the inventory, which the lesson points at, so obeying it
    // puts on the bumper and leaves the weapon off.
    Do("console AddEquipment Bumper1 Rare 0");
    PlayUpTo(EquipmentIntroduction_OpenStartRacePage);
    ASSERT_FALSE(Resolve<EquipmentService>().FindActive(EquipmentType::Weapon));
    Do("console Reset Fuel");
    Obey(EquipmentIntroduction_OpenStartRacePage);
    Tap("main/start");
    ASSERT_TRUE(RunUntil([this] { return IsIn("RaceScene"); }));
    // The start succeeds from an empty balance and leaves it at 0. The car still has its gun,
    // though no weapon is put on.
    EXPECT_EQ(Counter(CountableItemId::Fuel).Amount(), 0);
    EXPECT_TRUE(GroupOf(PropertyGroupId::JustAGun).IsActive());
}

TEST_F(TutorialTest, ThePlayerWhoHasJustEnoughFuelForTheStartIsGivenNone) {
    const int price = ConfigOf(LevelId::Desert).ResourceAmount;
    PlayUpTo(EquipmentIntroduction_OpenStartRacePage);
    Do("console Reset Fuel");
    Do(fmt::format("console Append Fuel {}", price));
    Obey(EquipmentIntroduction_OpenStartRacePage);
    Await(EquipmentIntroduction_StartRace);
    // A balance equal to the price is enough, so the lesson must not top it up. The start then
    // takes it to 0, and the relaunch gives nothing back.
    EXPECT_EQ(Counter(CountableItemId::Fuel).Amount(), price);
    Tap("main/start");
    ASSERT_TRUE(RunUntil([this] { return IsIn("RaceScene"); }));
    EXPECT_EQ(Counter(CountableItemId::Fuel).Amount(), 0);
    Relaunch();
    EXPECT_EQ(Counter(CountableItemId::Fuel).Amount(), 0);
}

TEST_F(TutorialTest, FuelTakenWhileTheLessonAsksForTheStartIsGivenBackAtTheNextTap) {
    PlayUpTo(EquipmentIntroduction_StartRace);
    Do("console Reset Fuel");
    // The first tap may do no more than give the fuel back, in which case the second one starts
    // the race. The loop ends early if one tap was enough.
    for (int taps = 0; taps < 2 && !IsIn("RaceScene"); ++taps) {
        Tap("main/start");
        RunFor(0.5);
    }
    ASSERT_TRUE(RunUntil([this] { return IsIn("RaceScene"); }));
    EXPECT_EQ(Counter(CountableItemId::Fuel).Amount(), 0);
}

TEST_F(TutorialTest, TheUpgradeLessonWaitsForGearAndForDialogs) {
    // Marks the first two sequences as completed, so that after the relaunch the upgrade lesson is
    // the next to come.
    Do("console TutorSeqCmpl HelperControls true");
    Do("console TutorSeqCmpl EquipmentIntroduction true");
    Relaunch();
    Tap("consent/accept");
    Do("console Append Money 100000");
    // Enough for the car, which is not on the equipment page.
    Do("console Append Spares 1000");
    // The dialog is open when the last resource arrives, so the conditions for the lesson are met
    // while it cannot be shown. It comes as soon as the dialog is closed.
    Tap("main/settings");
    Do("console Append WeaponBlueprints 1000");
    RunFor(3);
    EXPECT_FALSE(Tutor().DisplayedStep());
    Tap("SettingsDialog/close");
    PlayFrom(EquipmentUpgrade_OpenEquipmentPage);
}

TEST_F(TutorialTest, ALessonThatLetsGoOfTheItemsPopUpTakesItAway) {
    PlayUpTo(EquipmentUpgrade_ClickInfoBtn);
    // The reference stays usable after the lesson has let go, since the menu scene is not reloaded
    // in this test.
    const HighlightedEquipmentItemView& popUp = TutorMenu(MenuRoot()).PopUp();
    ASSERT_TRUE(popUp.IsShown());
    // The upgrade it was to show can no longer be paid for.
    Do("console Reset Money");
    ASSERT_TRUE(RunUntil([this] { return !Tutor().DisplayedStep(); }, 3));
    RunFor(1);
    EXPECT_FALSE(popUp.IsShown()) << "it is not left standing without its lesson";
}

TEST_F(TutorialTest, AnOverlayThatHasShownNothingYetLetsTapsThrough) {
    RunFor(2);
    // The view is asked for and given no request, so the overlay has nothing to say and must not
    // swallow the tap on the consent.
    Tutor().View();
    RunFor(1);
    EXPECT_TRUE(CanTap("consent/accept"));
}

TEST_F(TutorialTest, RequestsEndByTapOrTimerAndFollowEachOther) {
    const Request tapped{.CharacterId = CharacterId::Prospector,
                         .TextKey = "HelperControlsStep1",
                         .NeedShowBlackout = true,
                         .HideByBlackoutClick = true};
    const Request timed{.CharacterId = CharacterId::Prospector,
                        .TextKey = "HelperControlsStep1",
                        .EnableDurationTimer = true,
                        .VisibilityDuration = 1};
    TutorViewController& view = Tutor().View();
    view.SetViewDisplayRequest(tapped);
    // Waits in line behind the first request, and its second on the screen begins when its turn
    // comes.
    view.SetViewDisplayRequest(timed);
    Do("tap 360 1200");
    EXPECT_TRUE(view.IsDisplaying(tapped)) << "the first tap only ends the typing";
    Do("tap 360 1200");
    EXPECT_TRUE(view.IsDisplaying(timed));
    // The timer ends the second request without a tap. The consent button underneath can then be
    // reached again.
    RunFor(1);
    EXPECT_FALSE(view.IsCharacterShown());
    Tap("consent/accept");
}

TEST_F(TutorialTest, ASpeechCutShortAsItIsTypedGivesWayWhollyToTheNext) {
    const Request cut{.CharacterId = CharacterId::Prospector, .TextKey = "HelperControlsStep1"};
    const Request next{.CharacterId = CharacterId::Prospector, .TextKey = "EquipmentUpgrade_ClickInfoBtn"};
    TutorViewController& view = Tutor().View();
    view.SetViewDisplayRequest(cut);
    view.SetViewDisplayRequest(next);
    // Five frames are too few to type the speech out, so the withdrawal comes in the middle of the
    // typing.
    RunFrames(5);
    view.Withdraw(cut);
    ASSERT_TRUE(view.IsDisplaying(next));
    RunFor(2);
    const std::vector texts = Texts(view.Object());
    EXPECT_THAT(texts, testing::Contains(Localization::Get().Translate(next.TextKey)));
    // A typing that went on after the withdrawal would write the old speech over the new one.
    EXPECT_THAT(texts, testing::Not(testing::Contains(Localization::Get().Translate(cut.TextKey))));
    Tap("consent/accept");
}

TEST_F(TutorialTest, ASpeechEndedBeforeItsTimeTakesItsTimerAlong) {
    const Request timed{.CharacterId = CharacterId::Prospector,
                        .TextKey = "HelperControlsStep1",
                        .EnableDurationTimer = true,
                        .VisibilityDuration = 2};
    const Request next{.CharacterId = CharacterId::Prospector, .TextKey = "EquipmentUpgrade_ClickInfoBtn"};
    TutorViewController& view = Tutor().View();
    view.SetViewDisplayRequest(timed);
    view.SetViewDisplayRequest(next);
    RunFor(1);
    view.Withdraw(timed);
    // Runs from second 1 to second 3, past second 2, when the withdrawn request's timer would have
    // fired. If it were still ticking, it would take the next speech away.
    RunFor(2);
    EXPECT_TRUE(view.IsDisplaying(next));
    Tap("consent/accept");
}

TEST_F(TutorialTest, AResetCountsFromTheNextLaunch) {
    Do("skip-tutorial");
    Tap("consent/accept");
    ASSERT_TRUE(RunUntil([this] { return CanTap("main/quests"); }));
    // The reset is made in the middle of a session, where it must not throw a lesson at the
    // player; the saved state takes effect at the relaunch.
    Tutor().ResetTutor();
    RunFor(1);
    EXPECT_FALSE(Tutor().DisplayedStep());
    Relaunch();
    Await(HelperControlsStep1);
    EXPECT_TRUE(Tutor().GetStep(HelperControlsStep1).IsTriggered());
}

/// The game on its own assets but for the steering lesson, which is given settings that no shipped step has.
class SteeringLessonTest : public TutorialTest {
protected:
    /// Members of the lesson's settings, each followed by a comma.
    explicit SteeringLessonTest(std::string settings) : _settings(std::move(settings)) {}
    // The world has to stop here, in the body of the destructor: the members go next, and with
    // _assets the folder that the game runs on.
    ~SteeringLessonTest() override { StopWorld(); }

    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path real = Options.AssetsDir;
        // Mirrors two levels of the assets by symbolic links: the top folder, given as an empty
        // path, and config. The config folder is a real one, or the altered file could not stand
        // in it without touching the original.
        for (const fs::path& folder : {fs::path(), fs::path("config")}) {
            fs::create_directories(_assets.Path() / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(real / folder)) {
                const fs::path name = folder / entry.path().filename();
                if (name != "config" && name != "config/tutorial.json")
                    fs::create_symlink(entry, _assets.Path() / name);
            }
        }
        std::string tutorial = ReadFile(real / "config/tutorial.json").value();
        const std::string step = R"("HelperControlsStep1": {)";
        // Puts the settings right behind the opening brace of the step, ahead of its own members,
        // hence the comma that they must end with.
        tutorial.insert(tutorial.find(step) + step.size(), _settings);
        WriteFileAtomically(_assets.Path() / "config/tutorial.json", tutorial);
        // The order counts: the folder is complete before the options point to it, the world
        // restarts on it, and the usual SetUp runs last.
        Options.AssetsDir = _assets.Path();
        RestartWorld();
        TutorialTest::SetUp();
    }

private:
    std::string _settings;
    TemporaryFolder _assets;
};

/// The lesson's speech is given a time on screen.
class TimedSpeechTest : public SteeringLessonTest {
protected:
    static constexpr float TimeOnScreen = 4;

    // Produces "VisibilityDuration": 4, as the settings to insert.
    TimedSpeechTest() : SteeringLessonTest(fmt::format(R"("VisibilityDuration": {},)", TimeOnScreen)) {}
};

TEST_F(TimedSpeechTest, ASpeechGivenATimeOnScreenLeavesWhenItIsUpThoughThePlayerHasNotDriven) {
    Tap("consent/accept");
    ASSERT_TRUE(RunUntil([this] { return Tutor().DisplayedStep() == HelperControlsStep1; }));
    const auto isSpoken = [speech = Localization::Get().Translate("HelperControlsStep1")] {
        return std::ranges::count(ShownTexts(), speech, &ShownText::Content) > 0;
    };
    // At 3.5 seconds the speech must still be there and at 4.5 it must be gone, so its limit of 4
    // lies between the two checks.
    RunFor(TimeOnScreen - 0.5);
    EXPECT_EQ(Look()["tutorial"].Dump(), R"("HelperControlsStep1")");
    EXPECT_TRUE(isSpoken());
    RunFor(1);
    EXPECT_TRUE(Look()["tutorial"].IsNull());
    EXPECT_FALSE(isSpoken());
}

/// The lesson points at a place of its own on the screen, with no target to follow.
class PlacedPointerTest : public SteeringLessonTest {
protected:
    /// Screen pixels from the bottom left, and canvas units.
    static constexpr Vec2 Place{300, 900}, Offset{40, -30};

    PlacedPointerTest()
        : SteeringLessonTest(fmt::format(R"("Pointer": {{"Position": [{}, {}], "Offset": [{}, {}]}},)", Place.x,
                                         Place.y, Offset.x, Offset.y)) {}
};

TEST_F(PlacedPointerTest, APointerGivenAPlaceAndNoTargetStandsThereShiftedByItsOffset) {
    // A screen on which a canvas unit is not a pixel, so that the offset is seen to be scaled.
    Screen::Get().Resize(Vec2(1080, 2400));
    Tap("consent/accept");
    Await(HelperControlsStep1);
    const SceneObject& overlay = Tutor().View().Object();
    const float scale = RectOf(*overlay.Find("Blackout")).ToScreen().Scale();
    ASSERT_GT(std::abs(scale - 1), 0.1f);
    // The place is in pixels already, and the offset alone is scaled. A scale of 1.5 would give
    // (300 + 60, 900 - 45), or (360, 855).
    const Vec2 point = Place + Offset * scale;

    const SceneObject& pointer = Tutor().View().Pointer().Object();
    ASSERT_TRUE(pointer.IsActive());
    EXPECT_THAT(Pictures(pointer), testing::Not(testing::IsEmpty())) << "the hand is drawn";
    const Json hand = Look()["hand"];
    ASSERT_TRUE(hand.IsObject()) << hand.Dump();
    EXPECT_NEAR(hand.Get<int>("x"), point.x, 1);
    // Look reports the hand with y counted from the top, the place counts it from the bottom, so y
    // is turned over: 855 on a screen 2400 high is 1545.
    EXPECT_NEAR(hand.Get<int>("y"), Screen::Get().Size().y - point.y, 1);
}

}  // namespace
}  // namespace app
