/*
 * Checks the race's HUD and its result dialog as the player sees them: texts, sprites, places on
 * the screen and movement over frames. The tests set counters, experience or a game plan, let the
 * race run so that the view catches up, and then read the scene objects. Places are compared as
 * screen rectangles whose y grows upwards. The last test watches the camera instead, for the shake
 * that an effect gives it.
 */
#include "engine/camera/Camera.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "foundation/effects/PlayEffect.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "foundation/view/ActiveSwitcher.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "gameplay/run/plan/GameMaster.h"
#include "kit/dialog/IDialogService.h"
#include "support/RunScreensTest.h"
#include "ui/hud/LevelTimeLine.h"

namespace app {
namespace {

using testing::ElementsAre;

class RaceHudTest : public RunScreensTest {
protected:
    // A group's object bears the name of its enum value. The result of Find is used unchecked, so
    // the group has to be in the HUD.
    const SceneObject& Group(HudItemType type) const { return *Race().Hud().Object().Find(EnumName(type)); }
    /// The first element of that name within the group, on the screen.
    Rect PlaceOf(HudItemType type, std::string_view name) const {
        for (const RectTransform* rect : Group(type).GetAllInChildren<RectTransform>()) {
            if (rect->Object().Name() == name) return rect->ScreenRect();
        }
        // Reports the missing element and returns an empty rectangle, so the test goes on and its
        // later comparisons may fail as well.
        ADD_FAILURE() << EnumName(type) << " has no " << name;
        return {};
    }
};

TEST_F(RaceHudTest, EachGroupShowsItsOwnReadingWithItsIcon) {
    StartEmptyRace();
    Counter(CountableItemId::Money).Append(35);
    Counter(CountableItemId::InRaceKills).Append(7);
    Earn(5);
    RunFor(2);
    const struct {
        HudItemType Type;
        std::vector<std::string> Texts, Sprites;
    } groups[] = {
        {HudItemType::MoneyCounter, {"35"}, {"ui/pill", "items/Money"}},
        {HudItemType::KillsCounter, {"7"}, {"ui/pill", "items/InRaceKills"}},
        {HudItemType::ExperienceBar, {"1"}, {"ui/bar_track", "ui/bar_fill", "icons/Glow", "icons/StarFull"}},
        {HudItemType::PauseButton, {}, {"ui/button_blue", "icons/Pause"}},
        {HudItemType::Joystick, {}, {"ui/joystick_base", "ui/joystick_knob"}},
        {HudItemType::LevelProgressBar, {}, {"ui/bar_track", "icons/Flag"}},
    };
    for (const auto& [type, texts, sprites] : groups) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_EQ(Texts(Group(type)), texts);
        EXPECT_EQ(Sprites(Group(type)), sprites);
    }
    // The clock has run for about two seconds, but starting the race may add to it, so a range is
    // accepted.
    EXPECT_THAT(Texts(Group(HudItemType::Timer)), ElementsAre(testing::MatchesRegex("00:0[2-4]")));
}

TEST_F(RaceHudTest, TheCountersStandOneAboveTheOtherAtTheRightUnderTheExperienceBar) {
    StartEmptyRace();
    RunFor(1);
    const Rect bar = PlaceOf(HudItemType::ExperienceBar, "ui/bar_track");
    const Rect money = PlaceOf(HudItemType::MoneyCounter, "ui/pill");
    const Rect kills = PlaceOf(HudItemType::KillsCounter, "ui/pill");
    EXPECT_LT(money.Max.y, bar.Min.y);
    EXPECT_LT(kills.Max.y, money.Min.y);
    // The gap between the two is less than half a counter's height: under 20 for counters 40 high.
    EXPECT_GT(kills.Max.y, money.Min.y - money.Size().y / 2);
    EXPECT_EQ(money.Max.x, kills.Max.x);
    EXPECT_EQ(money.Size(), kills.Size());
    EXPECT_LT(PlaceOf(HudItemType::PauseButton, "hud/pause").Max.x, PlaceOf(HudItemType::Timer, "Text").Min.x);
}

TEST_F(RaceHudTest, TheExperienceBarFillsFromEmptyWithItsGlintRidingTheEnd) {
    StartEmptyRace();
    RunFor(1);
    const SceneObject& bar = Group(HudItemType::ExperienceBar);
    const Rect channel = PlaceOf(HudItemType::ExperienceBar, "Channel");
    const Rect star = PlaceOf(HudItemType::ExperienceBar, "icons/StarFull");
    const Rect number = PlaceOf(HudItemType::ExperienceBar, "Text");
    EXPECT_EQ(channel.Center(), PlaceOf(HudItemType::ExperienceBar, "ui/bar_track").Center());
    EXPECT_NEAR(number.Center().x, star.Center().x, 0.01);
    // The number's centre lies in the second quarter of the star's height, counted from below: for
    // a star from 0 to 40, between 10 and 20.
    EXPECT_GT(number.Center().y, star.Min.y + star.Size().y / 4);
    EXPECT_LT(number.Center().y, star.Center().y);

    const Image& filling = bar.Find("ui/bar_fill")->Require<Image>();
    const auto glint = [&] { return PlaceOf(HudItemType::ExperienceBar, "icons/Glow"); };
    EXPECT_EQ(filling.FillAmount(), 0);
    // While the bar is empty, the glint's right edge touches the channel's left edge, so none of
    // it lies inside.
    EXPECT_EQ(glint().Max.x, channel.Min.x) << "waits out of sight";
    for (const float fraction : {0.5f, 0.9f}) {
        // The first level takes 10 points and Earn adds to what is there, so only the difference
        // is given: 5 for the half, then 4 more for nine tenths.
        Earn(fraction * 10 - Counter(CountableItemId::InRaceExperience).Amount());
        RunFor(1);
        EXPECT_NEAR(filling.FillAmount(), fraction, 1e-4);
        // The glint reaches back from the end of the filling by 0.6 of its width. In a channel
        // from 0 to 100 with a glint 20 wide, half full puts its left edge at 50 - 12 = 38.
        EXPECT_NEAR(glint().Min.x, channel.Min.x + fraction * channel.Size().x - 0.6f * glint().Size().x, 0.01);
        EXPECT_NEAR(glint().Center().y, channel.Center().y, 0.01);
    }
}

TEST_F(RaceHudTest, TheTimeLineLastsUntilEachPartsLastWaveEndsAndMarksTheBossesThere) {
    // A part lasts until the end of its latest entry, delay included: 30 + 20 s here, then 5 + 10 s.
    PlanOnly(LevelId::DesertTest,
             R"({"SpawnLimit": 5, "Allocations": {"Ring": {"Shape": "RandomInCircle", "Radius": 30}},
        "Parts": [
          {"Waves": [{"Enemy": "enemies/Shambler", "Amount": 1, "Delay": 30, "Duration": 20, "Allocation": "Ring"},
                     {"Enemy": "enemies/Shambler", "Amount": 1, "Duration": 40, "Allocation": "Ring"}]},
          {"Waves": [{"Enemy": "enemies/Shambler", "Amount": 1, "Delay": 5, "Duration": 10, "Allocation": "Ring"}]}]})");
    // Boss parts are put in by hand after each part with waves, before the race starts. The list
    // on the right is complete before it replaces the old parts, so reading them there is fine.
    // Both places share one boss config.
    auto& parts = ConfigOf(LevelId::DesertTest).GamePlan.Parts;
    const auto boss = std::make_shared<PlanBossPartConfig>();
    parts = {parts[0], boss, parts[1], boss};
    StartRace();
    // Without spawning, no enemies disturb the run while the line is measured.
    Race().GameMaster()->SetSpawnActive(false);
    RunFor(1);

    const SceneObject& timeLine = FindAll<LevelTimeLine>().at(0)->Object();
    const Slider& slider = *timeLine.GetInChildren<Slider>();
    // 50 s for the first part and 15 s for the second; the bosses add nothing.
    EXPECT_EQ(slider.MaxValue(), 65);
    const Rect track = RectOf(slider).ScreenRect();
    std::vector<float> marks;
    for (const ActiveSwitcher* marker : timeLine.GetAllInChildren<ActiveSwitcher>()) {
        const Rect place = RectOf(*marker).ScreenRect();
        EXPECT_NEAR(place.Center().y, track.Center().y, 0.01);
        EXPECT_TRUE(marker->Object1().IsActiveSelf()) << "a boss still to come";
        // Turns a mark's place back into seconds: one at 10/13 of the track's width gives 50.
        marks.push_back(std::round((place.Center().x - track.Min.x) / track.Size().x * 65));
    }
    EXPECT_THAT(marks, ElementsAre(50, 65));
}

TEST_F(RaceHudTest, TheResultShowsTheRunsKillsAndTimeWithABreathingRecordBadge) {
    StartEmptyRace();
    Counter(CountableItemId::InRaceKills).Append(7);
    // 64 s are 01:04, the least that the result may show below.
    RunFor(64);
    Wreck();
    ASSERT_TRUE(Opens("ReviveDialog"));
    // Turning down the revive is what lets the result come up.
    Tap("ReviveDialog/close");
    ASSERT_TRUE(Opens("ResultDialog", 10));
    RunFor(3);
    // The dialog opened last is at the back of the list.
    const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    const std::vector texts = Texts(dialog);
    EXPECT_THAT(texts, testing::IsSupersetOf({"DEFEAT", "7", "RECORD!"}));
    // The revive's offer also took its seconds.
    EXPECT_THAT(texts, testing::Contains(testing::MatchesRegex("01:0[4-9]")));

    const Text* label = nullptr;
    for (const Text* text : dialog.GetAllInChildren<Text>()) {
        // The label is found by its term, and the badge that breathes is its parent.
        if (text->Term() == "Result_Record") label = text;
    }
    ASSERT_TRUE(label);
    const SceneObject& badge = *label->Object().Parent();
    std::vector<float> scales;
    for (int frame = 0; frame < 72; ++frame) {
        RunFrames(1);
        scales.push_back(badge.LocalScale().x);
    }
    // The scale has to stay between 1 and 1.1 and come close to the top within these frames.
    const auto [least, most] = std::ranges::minmax(scales);
    EXPECT_GT(least, 0.999f);
    EXPECT_LT(most, 1.101f);
    EXPECT_GT(most, 1.09f);
    // A badge that jumped between its two sizes would have no samples in this middle band.
    EXPECT_GT(std::ranges::count_if(scales, [](float scale) { return scale > 1.02f && scale < 1.08f; }), 10)
        << "swells and shrinks smoothly";
}

TEST_F(RaceHudTest, ABlastShakesTheScreenAndItSettlesWhileASparkLeavesItStill) {
    StartEmptyRace();
    RunFor(1);
    for (const auto& [effect, shakes] : {std::pair{"area/BombBlast", true}, {"guns/BulletHit", false}}) {
        SCOPED_TRACE(effect);
        // Each effect gets its own rest position, so the camera has to be still by now; the wait
        // at the end of the pass sees to that.
        const Vec3 rest = Camera::Main()->Object().Position();
        PlayEffect(Resolve<ISceneObjectPool>(), effect, Car().Object().Position());
        float farthest = 0;
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1);
            // Keeps the largest distance of all frames, since a shake may pass through the rest
            // position at any single one.
            farthest = std::max(farthest, glm::distance(Camera::Main()->Object().Position(), rest));
        }
        EXPECT_EQ(farthest > 0.01f, shakes) << farthest;
        RunFor(1);
        EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), rest), 1e-3f);
    }
}

}  // namespace
}  // namespace app
