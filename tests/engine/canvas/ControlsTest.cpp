/*
 * Drives buttons, toggles, sliders, scroll views, a recycling list and a joystick with a simulated
 * finger and checks what they report. Tests place boxes by their bottom left corner and size, then
 * press, move and release at screen points. Buttons made by AddButton note their clicks in Clicks,
 * which tells a test which of them took a touch. The screen is 720 wide and 1280 high, with y
 * growing upwards.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/di/Container.h"
#include "engine/platform/Input.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public CanvasTest {
protected:
    // The handler keeps its own copy of the name and records it bare, which may be shorter than
    // what ReachableButtons reports.
    Button& AddButton(SceneObject& parent, Vec2 corner, const std::string& name) {
        auto& button = Box(parent, corner, {200, 100}).Add<Button>({.Name = name});
        button.Clicked.Subscribe(this, [this, name] { Clicks.push_back(name); });
        return button;
    }

    // The view is 720 by 1000 and scrolls one way only. The content hangs by its top left corner,
    // so a position y of 0 shows its top and a larger y shows what lies further down. Content 3000
    // high therefore starts with its lower edge at -2000.
    static ScrollView& AddView(SceneObject& parent, Vec2 contentSize, bool isHorizontal) {
        SceneObject& view = Box(parent, {}, {720, 1000});
        view.Add<RectMask>();
        auto& content = view.AddChild("Content").Add<RectTransform>({{0, 1}, {0, 1}, {0, 1}, {}, contentSize});
        return view.Add<ScrollView>({content, isHorizontal, !isHorizontal, !isHorizontal});
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const ReachableButton& button : ReachableButtons()) names.push_back(button.Name);
        return names;
    }

    std::vector<std::string> Clicks;
};

// The first four presses each miss one condition: released off the button, pressed off it, taken
// away by ReleaseAll, and released after the button was switched off.
TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAButtonThatStillAnswers) {
    Button& button = AddButton(Root, {}, "main/start");
    Press({50, 50});
    MoveTo({400, 50});
    Release();
    Press({400, 50});
    MoveTo({50, 50});
    Release();
    Press({50, 50});
    Input::Get().Feed().ReleaseAll();
    RunFrames(1);
    Press({50, 50});
    button.SetInteractable(false);
    Release();
    EXPECT_THAT(Clicks, IsEmpty());

    button.SetInteractable(true);
    // The button destroys itself from its own event. It is centred on (400, 400) when the finger
    // lifts, so the tap there would add a second click if it were still alive.
    button.Clicked.Subscribe(this, [&] { button.Object().Destroy(); });
    Press({50, 50});
    RectOf(button).SetAnchoredPosition({400, 400});
    Release();
    Tap({400, 400});
    EXPECT_THAT(Clicks, ElementsAre("main/start"));
}

// The dialog covers x from 0 to 420, which hides the first button whole and leaves 420 to 480 of
// the second. The third starts at 800, beyond the screen, and the next two do not answer.
TEST_F(ControlsTest, OnlyWhatATapReachesIsListedAndItsPointWorks) {
    AddButton(Root, {0, 0}, "main/covered");
    AddButton(Root, {280, 0}, "main/peeking");
    AddButton(Root, {800, 0}, "main/outside");
    AddButton(Root, {500, 200}, "main/disabled").SetInteractable(false);
    AddButton(Root, {500, 400}, "main/locked").Object().Add<CanvasGroup>({.Interactable = false});
    SceneObject& above = SceneObject::Create("Dialogs");
    above.Add<Canvas>({.SortingOrder = 5});
    SceneObject& dialog = Box(above, {}, {420, 1280}, "PauseDialog");
    dialog.Add<Image>({.RaycastTarget = true});
    AddButton(Box(dialog, {0, 600}, {400, 400}), {}, "close");

    EXPECT_THAT(Reachable(), ElementsAre("main/peeking", "PauseDialog/close"));
    // Aimed at the middle, or as near it as the dialog leaves free.
    EXPECT_EQ(ReachableButtons()[0].Point, Vec2(440, 50));
    EXPECT_EQ(ReachableButtons()[1].Point, Vec2(100, 650));
    for (const ReachableButton& button : ReachableButtons()) Tap(button.Point);
    EXPECT_THAT(Clicks, ElementsAre("main/peeking", "close"));

    // A group that blocks no raycasts lets taps through to the covered button and takes the
    // dialog's own button off the list.
    dialog.Add<CanvasGroup>({.BlocksRaycasts = false});
    EXPECT_THAT(Reachable(), ElementsAre("main/covered", "main/peeking"));

    // A button over a whole canvas is named after the canvas itself.
    above.Add<Button>({.Name = "skip"});
    EXPECT_THAT(Reachable(), ElementsAre("Dialogs/skip"));
}

TEST_F(ControlsTest, AButtonThatSlidesFromUnderAFingerAtRestIsTappedAllTheSame) {
    // Where the finger lets go, having pressed at (150, 150), and whether that taps the button that slid away.
    const std::pair<Vec2, bool> cases[] = {{{150, 150}, true}, {{160, 140}, true}, {{150, 180}, false}};
    for (const auto& [letGo, isTapped] : cases) {
        Button& button = AddButton(Root, {100, 100}, "main/sliding");
        Press({150, 150});
        // The button moves from x 100 to 300 over to x 400 to 600, so the finger is no longer
        // above it in any case. What decides is how far the finger drifted: about 14 for (160,
        // 140) still taps, 30 for (150, 180) does not.
        RectOf(button).SetAnchoredPosition(RectOf(button).AnchoredPosition() + Vec2(300, 0));
        MoveTo(letGo);
        Release();
        EXPECT_EQ(Clicks.size(), isTapped ? 1u : 0u) << letGo.x << ", " << letGo.y;
        Clicks.clear();
        button.Object().Destroy();
    }
}

TEST_F(ControlsTest, AButtonDarkensWhileItIsHeldUnlessItMustKeepItsLook) {
    const Button& button = AddButton(Root, {}, "a/dark");
    const auto& flat = Box(Root, {300, 0}, {200, 100}).Add<Button>({.Darkens = false});
    Press({50, 50});
    EXPECT_FLOAT_EQ(button.Brightness(), 0.85f);
    Release();
    EXPECT_FLOAT_EQ(button.Brightness(), 1);
    Press({400, 50});
    // The press is checked first, since the brightness would also stay at 1 if the finger had
    // missed.
    EXPECT_TRUE(flat.IsPressed());
    EXPECT_FLOAT_EQ(flat.Brightness(), 1);
}

TEST_F(ControlsTest, TapsPassThroughACutoutAndStopAtAMask) {
    AddButton(Root, {0, 0}, "a/dimmed");
    AddButton(Root, {300, 300}, "a/lit");
    SceneObject& mask = Box(Root, {300, 400}, {200, 100});
    mask.Add<RectMask>();
    // Lands at (300, 500), inside the hole below but above the mask's top edge at y 500, so only
    // the mask keeps it off the list.
    AddButton(mask, {0, 100}, "a/clipped");
    SceneObject& hole = Box(Root, {300, 300}, {200, 400});
    hole.Add<Cutout>();
    // The offset of -300 spreads the image over the whole screen from (0, 0). It stops taps
    // everywhere but in the hole, x 300 to 500 and y 300 to 700.
    Box(hole, {-300, -300}, {720, 1280}).Add<Image>({.RaycastTarget = true});
    // A pattern over a button is only for the eye.
    Box(Root, {300, 300}, {200, 100}).Add<RawImage>({.Sprite = "ui/rounded"});
    EXPECT_THAT(Reachable(), ElementsAre("a/lit"));
}

TEST_F(ControlsTest, TogglesOfAGroupExcludeEachOtherAndTheNewOneReportsLast) {
    std::vector<std::pair<int, bool>> changes;
    for (const int i : {0, 1}) {
        Box(Root, {i * 100, 0}, {100, 100})
            .Add<Toggle>({.Group = Root})
            .ValueChanged.Subscribe(this, [&, i](bool isOn) { changes.emplace_back(i, isOn); });
    }
    // The second tap turns the first toggle off and reports that before its own change. The third
    // turns the second toggle off again, so a group may have none on.
    for (const float x : {50.f, 150.f, 150.f}) Tap({x, 50});
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}, {1, false}}));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndABarLetsItThrough) {
    AddButton(Root, {}, "a/under");
    SceneObject& track = Box(Root, {}, {400, 100});
    auto& filling = track.AddChild("Filling").Add<RectTransform>(Placement::Stretched());
    auto& slider = track.Add<Slider>({.Filling = filling, .Max = 10});
    Tap({100, 50});
    EXPECT_THAT(Clicks, ElementsAre("a/under"));

    slider.SetInteractable(true);
    // 100 of 400 is a quarter of the track, so the value is 0.25 * 10 = 2.5 and the filling ends
    // at x 100.
    Tap({100, 50});
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_THAT(filling.ScreenRect().Max, IsAt(Vec2(100, 100)));
    // A maximum of 0 leaves no range to take a share of, and the filling is hidden instead.
    slider.SetMaxValue(0);
    EXPECT_FALSE(filling.Object().IsActive());
}

TEST_F(ControlsTest, ASliderShowsItsShareAboveItsLowEndAndReportsOnlyChanges) {
    SceneObject& track = Box(Root, {}, {400, 100});
    // The left anchor of 0.3 must not last: the slider starts its filling at the left edge of the
    // track.
    auto& filling = track.AddChild("Filling").Add<RectTransform>({{0.3f, 0}, {1, 1}});
    auto& slider = track.Add<Slider>({.Filling = filling, .Min = 2, .Max = 10, .Value = 6});
    EXPECT_THAT(filling.ScreenRect().Min, IsAt(Vec2(0, 0)));
    std::vector<float> reported;
    slider.ValueChanged.Subscribe(this, [&](float value) { reported.push_back(value); });
    // (6 - 2) / (10 - 2) = 0.5, which is 200 of the 400.
    EXPECT_THAT(filling.ScreenRect().Max, IsAt(Vec2(200, 100)));
    // The first 6 and the second 8 change nothing and go unreported, and 20 is cut to the maximum
    // of 10.
    for (const float value : {6.f, 8.f, 8.f, 20.f}) slider.SetValue(value);
    EXPECT_THAT(reported, ElementsAre(8, 10));
    EXPECT_THAT(filling.ScreenRect().Max, IsAt(Vec2(400, 100)));
}

TEST_F(ControlsTest, ADragGoesToTheViewThatScrollsItsWayAndIsNoClick) {
    ScrollView& pages = AddView(Root, {1440, 1000}, true);
    ScrollView& list = AddView(pages.Content().Object(), {720, 3000}, false);
    AddButton(list.Content().Object(), {400, 2500}, "a/item");

    Press({500, 550});
    // Mostly upwards, so the inner list takes it: 200 of the 2000 it can travel brings it from 1
    // to 0.9.
    MoveTo({520, 750}, 10);
    EXPECT_EQ(list.Content().AnchoredPosition().x, 0) << "a list that scrolls up and down does not slide sideways";
    // The finger rests before it lifts, so that the list has no speed left to coast with.
    RunFor(0.5);
    Release();
    EXPECT_THAT(list.NormalizedPosition(), IsAt(Vec2(0, 0.9f)));
    EXPECT_EQ(pages.NormalizedPosition().x, 0);

    Press({500, 750});
    // Mostly sideways, so the pages take it: 360 of the 720 they can travel is 0.5, and the list
    // stays where the first drag left it. Both drags began on the item, which must not click.
    MoveTo({140, 700}, 10);
    Release();
    RunFor(1);
    EXPECT_FLOAT_EQ(pages.NormalizedPosition().x, 0.5f);
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 200, 1);
    EXPECT_THAT(Clicks, IsEmpty());

    pages.SetHorizontal(false);
    Press({600, 100});
    MoveTo({100, 100}, 10);
    EXPECT_FLOAT_EQ(pages.NormalizedPosition().x, 0.5f);
}

TEST_F(ControlsTest, AFingerThatWandersLessThanTwoPerCentOfTheScreenStillTaps) {
    ScrollView& list = AddView(Root, {720, 3000}, false);
    AddButton(list.Content().Object(), {0, 2800}, "a/item");
    Press({100, 840});
    // The button shows at y 800 to 900. A move of 12 is too short for a drag, so the list stays
    // put and the press remains a tap.
    MoveTo({100, 852}, 4);
    Release();
    EXPECT_THAT(Clicks, ElementsAre("a/item"));
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(ControlsTest, AFlickCoastsOnAndSpringsBackFromTheEnd) {
    ScrollView& list = AddView(Root, {720, 1800}, false);
    Press({300, 100});
    // This is 400 of the 800 the list can travel, which alone would leave it at 0.5. Getting below
    // 0 takes the speed it keeps after the release.
    MoveTo({300, 500}, 8);
    Release();
    EXPECT_GT(list.NormalizedPosition().y, 0.4f);
    EXPECT_TRUE(RunUntil([&] { return list.NormalizedPosition().y < 0; }, 1));
    RunFor(1.5);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-5);
}

TEST_F(ControlsTest, AListPulledOverEitherEndGivesLessTheFurtherItIsPulled) {
    struct Case {
        float StartedAt;  // of the list's way, as it shows
        float From, To;   // the finger's height
        float Shift;      // of the content beyond that end
    };
    // Half the pull at first, then ever less, and never more than 160.
    for (const Case& pull : {Case{1, 600, 280, -80}, Case{1, 950, 100, -425.f / (1 + 425.f / 160)},
                             Case{0, 280, 600, 80}, Case{0, 100, 950, 425.f / (1 + 425.f / 160)}}) {
        ScrollView& list = AddView(Root, {720, 3000}, false);
        list.SetNormalizedPosition({0, pull.StartedAt});
        const float end = list.Content().AnchoredPosition().y;
        Press({300, pull.From});
        MoveTo({300, pull.To}, 10);
        // With h as half the finger's way, the shift is h / (1 + h / 160). A pull of 320 gives 160
        // / 2 = 80, and one of 850 gives 425 / 3.656, about 116.
        EXPECT_NEAR(list.Content().AnchoredPosition().y - end, pull.Shift, 0.01f) << pull.From << " to " << pull.To;
        Release();
        list.Object().Destroy();
        RunFrames(1);
    }
}

TEST_F(ControlsTest, ATouchThatStopsACoastingListOpensNothingUnderIt) {
    ScrollView& list = AddView(Root, {720, 6000}, false);
    Box(list.Content().Object(), {}, {720, 6000}).Add<Button>({}).Clicked.Subscribe(this, [this] {
        Clicks.push_back("a/item");
    });
    Press({300, 100});
    MoveTo({300, 500}, 8);
    Release();
    RunFrames(5);

    // The list is still moving, so this tap only stops it. The next one finds it at rest and
    // clicks.
    Tap({300, 600});
    const float stopped = list.NormalizedPosition().y;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, stopped);
    EXPECT_THAT(Clicks, IsEmpty());
    Tap({300, 600});
    EXPECT_THAT(Clicks, ElementsAre("a/item"));
}

// Names each cell after its index, so that a test can see which item it shows. The check in
// SetCell catches a list that asks for an item beyond the current Count.
struct Numbers final : IListDataSource {
    int Count = 1000;

    int GetItemCount() const override { return Count; }
    void SetCell(SceneObject& cell, int index) override {
        EXPECT_LT(index, Count);
        cell.SetName(std::to_string(index));
    }
};

TEST_F(ControlsTest, ARecyclingListKeepsFewCellsAndSurvivesAShrinkingSource) {
    ScrollView& view = AddView(Root, {720, 0}, false);
    const Template cell = Template::Define("Cell", [](SceneObject& root) { root.Add<RectTransform>(); });
    auto& list = view.Object().Add<RecyclingList>({.CellTemplate = cell, .Cells = {.CellSize = {180, 300}}});
    Container container;
    container.Inject(Root);
    Numbers numbers;
    list.SetDataSource(&numbers);
    // Four cells of 180 fill the width of 720, so item 5 is in the second row and second column: x
    // is 180 and y is 1000 - 2 * 300 = 400.
    EXPECT_THAT(RectOf(*list.CellAt(5)).ScreenRect().Min, IsAt(Vec2(180, 400)));

    view.SetNormalizedPosition({0, 0});
    RunFrames(1);
    EXPECT_EQ(list.CellAt(999)->Name(), "999");
    EXPECT_THAT(RectOf(*list.CellAt(999)).ScreenRect().Min, IsAt(Vec2(540, 0)));
    // A view 1000 high can touch at most five rows of 300, which makes 20 cells for 1000 items.
    EXPECT_LE(view.Content().Object().Children().size(), 20u);

    // The scroll comes before ReloadData, when the list may still be sized for 1000 items. Even
    // then it must ask for none beyond the 3 that remain.
    numbers.Count = 3;
    view.SetNormalizedPosition({0, 0.5f});
    RunFrames(1);
    list.ReloadData();
    EXPECT_THAT(RectOf(*list.CellAt(2)).ScreenRect().Min, IsAt(Vec2(360, 700)));
    EXPECT_EQ(std::ranges::count_if(view.Content().Object().Children(), &SceneObject::IsActive), 3);
}

TEST_F(ControlsTest, TheJoystickFeedsTheAxesFromFingerOrKeysAndLetsGoWhenHidden) {
    SceneObject& zone = Box(Root, {}, {720, 800});
    SceneObject& base = Box(zone, {260, 100}, {200, 200});
    auto& knob = base.AddChild("Knob").Add<RectTransform>();
    zone.Add<Joystick>({.Base = RectOf(base), .Knob = knob, .Radius = 100});
    const auto axes = [] { return 100.f * Vec2(Input::Get().GetAxis("Horizontal"), Input::Get().GetAxis("Vertical")); };

    // The point of the press becomes the centre: the axes read 0 there and count from it
    // afterwards.
    Press({100, 500});
    EXPECT_THAT(axes(), IsAt(Vec2(0)));
    MoveTo({150, 500});
    EXPECT_THAT(axes(), IsAt(Vec2(50, 0)));
    // From the press this is 300 right and 400 up, a length of 500 that is cut to the radius of
    // 100, giving (60, 80). The point is above the zone, which ends at y 800, and the stick still
    // follows.
    MoveTo({400, 900});
    EXPECT_THAT(axes(), IsAt(Vec2(60, 80)));
    EXPECT_THAT(knob.AnchoredPosition(), IsAt(Vec2(60, 80)));
    Release();
    EXPECT_THAT(axes(), IsAt(Vec2(0)));
    EXPECT_THAT(base.Position(), IsAt(Vec2(360, 200)));

    Input::Get().Feed().SetKey(Key::A, true);
    RunFrames(1);
    EXPECT_THAT(axes(), IsAt(Vec2(-100, 0)));
    // The key is still held down, so the zero comes from hiding the zone.
    zone.SetActive(false);
    EXPECT_THAT(axes(), IsAt(Vec2(0)));
}

}  // namespace
}  // namespace engine
