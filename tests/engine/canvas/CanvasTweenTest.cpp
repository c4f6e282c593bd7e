/*
 * Runs a table of tweens on one box and one scroll view, and checks each halfway through and after
 * its end. A row holds a function that starts the tween, one that reads four numbers, and the
 * numbers expected at the end. The loop resets the shared box, works out the middle from what it
 * reads, starts the tween and only then lets time pass. Where a reading also holds numbers the
 * tween must leave alone, a stray change fails the row too.
 */
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

class CanvasTweenTest : public CanvasTest {};

TEST_F(CanvasTweenTest, EachTweenMovesItsOwnValueAndNoOther) {
    SceneObject& box = Box(Root, {100, 200}, {300, 400});
    RectTransform& rect = RectOf(box);
    auto& image = box.Add<Image>({});
    auto& group = box.Add<CanvasGroup>({});
    auto& element = box.Add<LayoutElement>({});
    auto& slider = box.Add<Slider>({.Filling = box.AddChild("Filling").Add<RectTransform>(), .Max = 10});
    SceneObject& frame = Box(Root, {}, {720, 1000});
    auto& view = frame.Add<ScrollView>(
        {frame.AddChild("Content").Add<RectTransform>({{0, 1}, {0, 1}, {0, 1}, {}, {720, 3000}}), false, true});
    view.SetNormalizedPosition({0, 1});

    // Each reads four numbers of what the tween may touch, which end as these.
    using Reading = std::function<Vec4()>;
    const Reading color = [&] {
        const Color shade = image.GetColor();
        return Vec4(shade.R, shade.G, shade.B, shade.A);
    };
    const Reading where = [&] { return Vec4(rect.AnchoredPosition(), rect.SizeDelta()); };
    // The tweens are wrapped in functions so that none starts before the loop has put the box
    // back.
    const std::tuple<std::string, std::function<Tween()>, Reading, Vec4> cases[] = {
        {"move", [&] { return Tweens::AnchoredMove(rect, {450, 800}, 1); }, where, {450, 800, 300, 400}},
        {"move x", [&] { return Tweens::AnchoredMoveX(rect, 450, 1); }, where, {450, 400, 300, 400}},
        {"move y", [&] { return Tweens::AnchoredMoveY(rect, 800, 1); }, where, {250, 800, 300, 400}},
        {"size", [&] { return Tweens::SizeDelta(rect, {500, 0}, 1); }, where, {250, 400, 500, 0}},
        {"fade", [&] { return Tweens::Fade(image, 0, 1); }, [&] { return color(); }, {1, 1, 1, 0}},
        {"tint",
         [&] { return Tweens::Tint(image, Color{0, 0.5f, 1, 0}, 1); },
         [&] { return color(); },
         {0, 0.5f, 1, 0}},
        {"fill", [&] { return Tweens::Fill(image, 0, 1); }, [&] { return Vec4(image.FillAmount()); }, Vec4(0)},
        {"group", [&] { return Tweens::Fade(group, 0, 1); }, [&] { return Vec4(group.Alpha()); }, Vec4(0)},
        {"flexible",
         [&] { return Tweens::FlexibleSize(element, {2, 4}, 1); },
         [&] { return Vec4(element.FlexibleSize(), 0, 0); },
         {2, 4, 0, 0}},
        {"slider", [&] { return Tweens::SliderValue(slider, 10, 1); }, [&] { return Vec4(slider.Value()); }, Vec4(10)},
        {"scroll",
         [&] { return Tweens::ScrollTo(view, {0, 0}, 1); },
         [&] { return Vec4(view.NormalizedPosition(), 0, 0); },
         {0, 0, 0, 0}},
    };
    for (const auto& [name, start, read, end] : cases) {
        // Earlier rows leave the rectangle and the colour at their own ends, so these go back
        // first. The other values are each moved by a single row and need no reset.
        rect.SetAnchoredPosition({250, 400});
        rect.SetSizeDelta({300, 400});
        image.SetColor(Colors::White);
        // Read before the tween starts. For move x this is (250 + 450) / 2 = 350 with the other
        // three unchanged, which a linear ease must show after 0.5 of its 1 second.
        const Vec4 halfway = (read() + end) / 2.f;
        const Tween tween = start().SetEase(Ease::Linear);
        RunFor(0.5);
        const Vec4 seen = read();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], halfway[i], 1e-3f) << name << " [" << i << "]";
        // Brings the total to 1.1 seconds, past the end of the tween.
        RunFor(0.6);
        EXPECT_FALSE(tween.IsActive()) << name;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(read()[i], end[i], 1e-3f) << name << " at the end [" << i << "]";
    }
}

}  // namespace
}  // namespace engine
