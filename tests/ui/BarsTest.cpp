/*
 * Checks two widgets on a bare canvas, built from plain boxes. Each test walks through a table of
 * values on a single widget, so it also shows that the widget recovers from the value before.
 */
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Text.h"
#include "support/CanvasTest.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/WidthProgressBar.h"

namespace ui {
namespace {

using BarsTest = CanvasTest;

TEST_F(BarsTest, AWidthBarGrowsBetweenItsEndsAndSaysItsShareInPerCent) {
    SceneObject& bar = Box(Root, {100, 100}, {300, 40});
    RectTransform& filling = RectOf(Box(bar, {}, {0, 40}, "Filling"));
    Text& text = Box(bar, {}, {300, 40}, "Share").Add<Text>({.Content = "", .Style = {.Size = 24}});
    auto& widthBar =
        bar.Add<WidthProgressBar>({.Filling = filling, .ZeroWidth = 20, .OneWidth = 220, .Value = 0.5f, .Text = text});
    // The value given at creation applies without a call to SetValue: half of the way from 20 to
    // 220 is 120.
    EXPECT_EQ(filling.Size(), Vec2(120, 40));
    // The width is 20 + 200 * value, so 0.25 gives 70. Values outside 0 to 1 are held at the ends,
    // and the percentage is rounded down, so 0.999 does not yet claim to be full.
    for (const auto& [value, width, shown] : {std::tuple{0.25f, 70.f, "25%"},
                                              {-0.5f, 20, "0%"},
                                              {1, 220, "100%"},
                                              {1.7f, 220, "100%"},
                                              {0.999f, 219.8f, "99%"}}) {
        SCOPED_TRACE(value);
        widthBar.SetValue(value);
        EXPECT_NEAR(filling.Size().x, width, 0.01);
        EXPECT_EQ(filling.Size().y, 40);
        EXPECT_EQ(text.GetText(), shown);
        EXPECT_EQ(widthBar.Value(), std::clamp(value, 0.f, 1.f));
    }
}

TEST_F(BarsTest, AScrollThumbShowsWhichPartOfTheListIsInViewAndOnlyWhenItOverflows) {
    SceneObject& list = Box(Root, {100, 100}, {300, 400});
    RectTransform& content = RectOf(Box(list, {}, {300, 1000}, "Content"));
    auto& view = list.Add<ScrollView>({.Content = content});
    RectTransform& track = RectOf(Box(list, {290, 0}, {10, 400}, "Track"));
    RectTransform& thumb = RectOf(Box(track.Object(), {}, {10, 10}, "Thumb"));
    list.Add<ScrollIndicator>({.View = view, .Track = track, .Thumb = thumb});

    // The view shows 400 of 1000 units, so the thumb takes 0.4 of the track and has 0.6 left to
    // move in. Position 0.5 puts its bottom at 0.3, and 1.5 stays at the top like 1.
    for (const auto& [position, bottom] : {std::pair{1.f, 0.6f}, {0, 0}, {0.5f, 0.3f}, {1.5f, 0.6f}}) {
        SCOPED_TRACE(position);
        view.SetNormalizedPosition({0, position});
        RunFrames(1);
        ASSERT_TRUE(track.Object().IsActive());
        // Shares of the track in screen space hold whatever the canvas is scaled by.
        const Rect shown = thumb.ScreenRect(), whole = track.ScreenRect();
        EXPECT_NEAR((shown.Min.y - whole.Min.y) / whole.Size().y, bottom, 0.01);
        EXPECT_NEAR(shown.Size().y / whole.Size().y, 0.4f, 0.01);
        EXPECT_EQ(shown.Size().x, whole.Size().x);
    }

    // Less than a unit over is a list that fits.
    for (const auto& [height, overflows] :
         {std::pair{400.5f, false}, {401, false}, {402, true}, {300, false}, {1000, true}}) {
        // At 401 the list is exactly one unit over and still counts as fitting, while 402 does
        // not. The last height brings the track back after it was hidden.
        SCOPED_TRACE(height);
        content.SetSize({300, height});
        RunFrames(1);
        EXPECT_EQ(track.Object().IsActive(), overflows);
    }
}

}  // namespace
}  // namespace ui
