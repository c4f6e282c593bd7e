#include "content/uikit/UiKit.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Screen.h"
#include "support/CanvasTest.h"
#include "support/Queries.h"

namespace content {
namespace {

using UiKitTest = CanvasTest;

TEST_F(UiKitTest, ADialogCoversTheScreenBehindAndShowsItsCloseButtonWholeOnEveryScreen) {
    const std::function<DialogFrame(SceneObject&)> kinds[] = {
        [](SceneObject& root) { return MakeDialog(root, {680, 1160}, ""); },
        [](SceneObject& root) { return MakePageDialog(root, ""); }};
    AddButton(Root, "main/start", Place::BottomLeft({80, 80}), ButtonColor::Yellow, "");

    for (const glm::ivec2& size : {glm::ivec2(720, 1280), {1080, 2400}, {1536, 2048}}) {
        Screen::Get().Resize(size);
        for (const auto& make : kinds) {
            SceneObject& root = SceneObject::Create("PauseDialog");
            const DialogFrame frame = make(root);
            frame.Close.Clicked.Subscribe(this, [&] { root.Destroy(); });
            root.SetParent(&Root, false);
            RunFor(0.5);

            const Rect close = RectOf(frame.Close).ScreenRect();
            EXPECT_EQ(close.Intersection({Vec2(0), size}), close);
            EXPECT_NEAR(frame.Body.ScreenRect().Center().x, size.x / 2., 0.1);
            const std::vector buttons = ReachableButtons();
            ASSERT_THAT(buttons, testing::ElementsAre(testing::Field(&ReachableButton::Name, "PauseDialog/close")));
            Tap(buttons.front().Point);
            EXPECT_EQ(ReachableButtons().at(0).Name, "main/start");
        }
    }
}

TEST_F(UiKitTest, ADialogsPanelPopsInFromSmallAndRestsAtItsSize) {
    SceneObject& root = SceneObject::Create("SettingsDialog");
    root.SetParent(&Root, false);
    const DialogFrame frame = MakeDialog(root, {680, 1160}, "");
    std::vector<float> scales;
    for (int frameIndex = 0; frameIndex < 40; ++frameIndex) {
        RunFrames(1);
        scales.push_back(frame.Window.Object().LocalScale().x);
    }
    EXPECT_LT(std::ranges::min(scales), 0.9f);
    EXPECT_EQ(scales.back(), 1);
}

TEST_F(UiKitTest, AListsScrollIndicatorRunsDownItsRightEdgeWithinTheInset) {
    ScrollView& list = AddScrollList(AddPanel(Root, Place::Center({400, 600})), Place::Fill(16));
    for (int row = 0; row < 30; ++row) AddText(list.Content(), Place::Sized(0, 44), Styles::Body(), "row");
    AddScrollIndicator(list, 6);
    RunFor(0.5);
    const Rect view = RectOf(list).ScreenRect();
    const SceneObject& indicator = *list.Object().Find("ScrollIndicator");
    // A groove, and the thumb that rides in it.
    EXPECT_EQ(Sprites(indicator), (std::vector<std::string>{"ui/rounded", "ui/rounded"}));
    const Rect track = RectOf(indicator).ScreenRect();
    EXPECT_NEAR(track.Max.x, view.Max.x - 6, 0.01);
    EXPECT_NEAR(track.Size().x, 12, 0.01);
    EXPECT_NEAR(track.Min.y, view.Min.y + 6, 0.01);
    EXPECT_NEAR(track.Max.y, view.Max.y - 6, 0.01);
}

TEST_F(UiKitTest, AnIconBesideItsNumberIsHalfAgainAsTallAsTheTextAndTheTwoStandCentredTogether) {
    const IconValue line = AddIconValue(Root, Place::Center({400, 100}), "items/Money", 28);
    line.Value.SetText("250");
    RunFor(0.5);
    const Rect place = line.Root.ScreenRect();
    const Rect icon = RectOf(line.Icon).ScreenRect(), value = RectOf(line.Value).ScreenRect();
    EXPECT_EQ(icon.Size(), Vec2(42));
    EXPECT_NEAR(value.Size().y, 42, 0.01);
    EXPECT_NEAR(value.Size().x, line.Value.PreferredLength(0), 0.5);
    EXPECT_GT(value.Size().x, 20);
    EXPECT_NEAR(value.Min.x - icon.Max.x, 7, 0.01);
    EXPECT_NEAR(icon.Center().y, value.Center().y, 0.01);
    EXPECT_NEAR((icon.Min.x + value.Max.x) / 2, place.Center().x, 0.01);
}

}  // namespace
}  // namespace content
