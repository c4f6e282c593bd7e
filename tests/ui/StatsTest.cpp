/*
 * Runs a stat panel that has no car for 60 frames and checks that its text, colour and scale stay
 * at rest.
 */
#include "engine/canvas/text/Text.h"
#include "support/CanvasTest.h"
#include "ui/equipment/stats/StatsPanel.h"

namespace ui {
namespace {

using StatsTest = CanvasTest;

TEST_F(StatsTest, AStatWithNoCarBoundShowsZeroAtRest) {
    SceneObject& plate = Box(Root, {100, 100}, {300, 60});
    Text& text = plate.Add<Text>({.Content = "", .Style = {.Size = 24}});
    const Color rest{0.2f, 0.3f, 0.4f, 1};
    plate.Add<PropertyGroupUIView>({{PropertyGroupId::BaseValues, PropertyId::BaseDamage},
                                    {.Text = text,
                                     .BaseTextDefColor = rest,
                                     .BaseTextDecreaseColor = {1, 0, 0, 1},
                                     .BaseTextIncreaseColor = {0, 1, 0, 1}}});

    // The set keeps each distinct text, so a single frame showing anything but "0", even the empty
    // string the text starts with, would add an element and fail the test.
    std::set<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        shown.insert(text.GetText());
    }
    EXPECT_THAT(shown, testing::ElementsAre("0")) << "nothing to count from or to";
    EXPECT_EQ(text.GetColor(), rest);
    EXPECT_EQ(plate.LocalScale().x, 1);
}

}  // namespace
}  // namespace ui
