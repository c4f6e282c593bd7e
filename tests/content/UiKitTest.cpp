/*
 * Builds dialogs, lists, rows, backdrops and badges under the canvas root, lets frames run and
 * then checks what stands on the screen. Most tests compare screen rectangles, sprites or scales,
 * which they read after the frames have run. The two pixel tests open an offscreen window of 720
 * by 1280 first, draw the world by hand and capture the window. They stop the world at their end,
 * while that local window still exists. Screen heights count up from the bottom but bitmap rows
 * count down from the top, so each pixel lookup turns y round.
 */
#include "content/uikit/UiKit.h"

#include "content/menu/Badges.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "support/CanvasTest.h"
#include "support/Queries.h"

namespace content {
namespace {

using UiKitTest = CanvasTest;

TEST_F(UiKitTest, ADialogCoversTheScreenBehindAndShowsItsCloseButtonWholeOnEveryScreen) {
    // Both makers are brought to one signature, so that the loops below put each kind of dialog
    // through each screen size, six dialogs in all.
    const std::function<DialogFrame(SceneObject&)> kinds[] = {
        [](SceneObject& root) { return MakeDialog(root, {680, 1160}, ""); },
        [](SceneObject& root) { return MakePageDialog(root, ""); }};
    // This button lies behind the dialogs: it has to be out of reach while one is open and within
    // reach again once it is closed.
    AddButton(Root, "main/start", Place::BottomLeft({80, 80}), ButtonColor::Yellow, "");

    for (const glm::ivec2& size : {glm::ivec2(720, 1280), {1080, 2400}, {1536, 2048}}) {
        Screen::Get().Resize(size);
        for (const auto& make : kinds) {
            SceneObject& root = SceneObject::Create("PauseDialog");
            const DialogFrame frame = make(root);
            // The frame hands out its close button without an action that the test could rely on,
            // so closing is wired here, and the tap below destroys the dialog.
            frame.Close.Clicked.Subscribe(this, [&] { root.Destroy(); });
            root.SetParent(&Root, false);
            RunFor(0.5);

            const Rect close = RectOf(frame.Close).ScreenRect();
            // The intersection with the screen equals the rectangle itself only when no part of it
            // sticks out.
            EXPECT_EQ(close.Intersection({Vec2(0), size}), close);
            EXPECT_NEAR(frame.Body.ScreenRect().Center().x, size.x / 2., 0.1);
            const std::vector buttons = ReachableButtons();
            // An assertion that ends the test, because front() below must not be called on an
            // empty list.
            ASSERT_THAT(buttons, testing::ElementsAre(testing::Field(&ReachableButton::Name, "PauseDialog/close")));
            Tap(buttons.front().Point);
            // at() throws on an empty list, so a dialog that left nothing reachable behind it
            // fails here as well.
            EXPECT_EQ(ReachableButtons().at(0).Name, "main/start");
        }
    }
}

TEST_F(UiKitTest, ADialogsPanelPopsInFromSmallAndRestsAtItsSize) {
    SceneObject& root = SceneObject::Create("SettingsDialog");
    root.SetParent(&Root, false);
    const DialogFrame frame = MakeDialog(root, {680, 1160}, "");
    std::vector<float> scales;
    // The scale is sampled after each single frame, since the small sizes exist only while the
    // panel is popping in.
    for (int frameIndex = 0; frameIndex < 40; ++frameIndex) {
        RunFrames(1);
        scales.push_back(frame.Window.Object().LocalScale().x);
    }
    EXPECT_LT(std::ranges::min(scales), 0.9f);
    // The comparison is exact: the animation must land on its end value, not merely come close to
    // it.
    EXPECT_EQ(scales.back(), 1);
}

TEST_F(UiKitTest, AListsScrollIndicatorRunsDownItsRightEdgeWithinTheInset) {
    ScrollView& list = AddScrollList(AddPanel(Root, Place::Center({400, 600})), Place::Fill(16));
    // Thirty rows of 44 are 1320 high, more than twice the panel's 600, so there is something to
    // scroll.
    for (int row = 0; row < 30; ++row) AddText(list.Content(), Place::Sized(0, 44), Styles::Body(), "row");
    AddScrollIndicator(list, 6);
    RunFor(0.5);
    const Rect view = RectOf(list).ScreenRect();
    const SceneObject& indicator = *list.Object().Find("ScrollIndicator");
    // A groove, and the thumb that rides in it.
    EXPECT_EQ(Sprites(indicator), (std::vector<std::string>{"ui/rounded", "ui/rounded"}));
    const Rect track = RectOf(indicator).ScreenRect();
    // The inset of 6 given above is measured from the list's own view, at the right, at the bottom
    // and at the top, not from the panel around it.
    EXPECT_NEAR(track.Max.x, view.Max.x - 6, 0.01);
    EXPECT_NEAR(track.Size().x, 12, 0.01);
    EXPECT_NEAR(track.Min.y, view.Min.y + 6, 0.01);
    EXPECT_NEAR(track.Max.y, view.Max.y - 6, 0.01);
}

TEST_F(UiKitTest, AnIconBesideItsNumberIsHalfAgainAsTallAsTheTextAndTheTwoStandCentredTogether) {
    const IconValue line = AddIconValue(Root, Place::Center({400, 100}), "items/Money", 28);
    // The text is set after the row has been built, so the row has to follow the width of its new
    // value.
    line.Value.SetText("250");
    RunFor(0.5);
    const Rect place = line.Root.ScreenRect();
    const Rect icon = RectOf(line.Icon).ScreenRect(), value = RectOf(line.Value).ScreenRect();
    // One and a half times the size of 28 is 42, and the gap checked below is a quarter of it, 7.
    EXPECT_EQ(icon.Size(), Vec2(42));
    EXPECT_NEAR(value.Size().y, 42, 0.01);
    EXPECT_NEAR(value.Size().x, line.Value.PreferredLength(0), 0.5);
    // Guards the comparison above, which two widths of zero would pass as well.
    EXPECT_GT(value.Size().x, 20);
    EXPECT_NEAR(value.Min.x - icon.Max.x, 7, 0.01);
    EXPECT_NEAR(icon.Center().y, value.Center().y, 0.01);
    // The middle between the icon's left edge and the value's right edge is the middle of the
    // pair, whatever the width of the number.
    EXPECT_NEAR((icon.Min.x + value.Max.x) / 2, place.Center().x, 0.01);
}

TEST_F(UiKitTest, ABackdropScalesItsWholePictureToItsPlace) {
    const Window window({.Size = glm::ivec2(720, 1280), .IsOffscreen = true});
    // The same picture over the whole screen, and over a box of half its size, in its bottom left corner.
    const auto shot = [&window, this](Vec2 size) {
        // Each shot makes its own box and destroys it after drawing, so that no picture shows up
        // in the next shot.
        SceneObject& box = Box(Root, {}, size);
        AddBackdrop(box, "art/Title");
        RunFrames(1);
        World::Current().Draw();
        box.Destroy();
        return window.Capture();
    };
    const Bitmap whole = shot({720, 1280}), half = shot({360, 640});
    int far = 0;
    // Samples 32 rows of 18 points. A point of the large picture is found at half its x and y in
    // the small one, so (700, 1260) is compared with (350, 630).
    for (int y = 20; y < 1280; y += 40) {
        for (int x = 20; x < 720; x += 40) {
            const glm::ivec4 big = whole.At(x, 1279 - y), small = half.At(x / 2, 1279 - y / 2);
            const glm::ivec4 off = glm::abs(big - small);
            // A point counts as far off when any one of red, green and blue differs by more than
            // 60; alpha is left out.
            far += std::max({off.r, off.g, off.b}) > 60;
        }
    }
    // The integer division gives 57, so up to 56 of the 576 points may differ, which leaves room
    // for detail lost in scaling.
    EXPECT_LT(far, 32 * 18 / 10) << "of " << 32 * 18 << " points";

    // On a narrower place it is cut at the sides, and still leaves nothing above or below it bare.
    const Bitmap bare = shot({0, 0}), narrow = shot({576, 1280});
    for (const int y : {4, 640, 1275}) EXPECT_NE(narrow.At(288, 1279 - y), bare.At(288, 1279 - y)) << y;
    StopWorld();
}

TEST_F(UiKitTest, ABadgesMarkStandsWhiteOnTheRedFaceWithNoDarkAroundIt) {
    const Window window({.Size = glm::ivec2(720, 1280), .IsOffscreen = true});
    SceneObject& holder = AddNotification(Root, Place::Center({88, 88}));
    SceneObject& sign = *holder.Children()[0];
    // The pixel distances below count on the full size, so the scale is set by hand.
    sign.SetLocalScale(1);
    RunFrames(1);
    World::Current().Draw();
    const Bitmap shot = window.Capture();
    // Within the face, whose radius is 31 pixels here, there is red and there is the white mark, but nothing dark.
    const Vec2 centre = RectOf(sign).ScreenRect().Center();
    int red = 0, white = 0, dark = 0;
    for (int y = -24; y <= 24; ++y) {
        for (int x = -24; x <= 24; ++x) {
            // Keeps to a disc of radius 24, about 1800 points, which stays 7 pixels clear of the
            // face's edge.
            if (x * x + y * y > 24 * 24) continue;
            const glm::u8vec4 pixel =
                shot.At(static_cast<int>(centre.x) + x, shot.Size.y - 1 - (static_cast<int>(centre.y) + y));
            // The three colours exclude one another, and a blended pixel on the edge of the mark
            // may count as none of them.
            red += pixel.r > 180 && pixel.g < 130;
            white += pixel.r > 220 && pixel.g > 220 && pixel.b > 220;
            dark += pixel.r < 100 && pixel.g < 100 && pixel.b < 100;
        }
    }
    EXPECT_GT(red, 1000);
    EXPECT_GT(white, 30);
    EXPECT_EQ(dark, 0);
    StopWorld();
}

}  // namespace
}  // namespace content
