/*
 * Covers what happens from launch to the menu: consent, a rewarded video over the loading scene,
 * the first gift of fuel and the curtain that hides a scene change. The fixture launches the game
 * on construction, so a test begins at the consent and moves time on itself. Relaunch then shows
 * what was saved, and services are resolved again where they are needed. The curtain tests reload
 * the loading scene, which keeps the consent button at hand as a probe for blocked taps.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Device.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneLoadService.h"
#include "kit/ads/IAdvertisementService.h"
#include "kit/data/DataTool.h"
#include "model/levels/LevelsModelContainer.h"
#include "support/Curves.h"
#include "support/GameTest.h"
#include "ui/startup/LoadingCurtain.h"

namespace app {
namespace {

class StartupTest : public GameTest {
protected:
    StartupTest() { Launch(); }

    // The loading scene has index 0. The wait lasts up to four seconds, so a false result means
    // that the game stayed there all that time.
    bool LeavesTheLoadingScene() {
        return RunUntil([] { return World::Get<Scenes>().ActiveIndex() != 0u; }, 4);
    }
};

TEST_F(StartupTest, ConsentIsAskedForAtEveryStartUntilItIsGiven) {
    std::vector<std::string> pages;
    Device::Get().UrlOpened.Subscribe(this, [&](const std::string& url) { pages.push_back(url); });
    Tap("consent/terms");
    Tap("consent/privacy");
    EXPECT_THAT(pages, testing::ElementsAre(testing::EndsWith("terms"), testing::EndsWith("privacy")));
    ExpectReadableInEveryLanguage();
    EXPECT_FALSE(LeavesTheLoadingScene());
    Tap("consent/decline");
    EXPECT_TRUE(Lifecycle::Get().IsQuitRequested());

    Relaunch();
    // The refusal is stored as 2 and outlives the relaunch, but does not count as an answer: the
    // consent can be tapped again.
    EXPECT_EQ(Preferences::Get().GetInt("GdprService.0.0.1"), 2);
    Tap("consent/accept");
    EXPECT_TRUE(LeavesTheLoadingScene());

    Relaunch();
    // No tap this time: the stored consent alone lets the game go on.
    EXPECT_TRUE(LeavesTheLoadingScene());
}

TEST_F(StartupTest, AVideoStopsTheGameAndRewardsOnlyAtItsEnd) {
    RunFor(1);
    int rewards = 0;
    const auto play = [&] { Resolve<IAdvertisementService>().PlayRewarded([&] { ++rewards; }); };
    const auto isGameRunning = [] { return Time::Scale() == 1 && World::Get<AudioSystem>().ListenerVolume == 1; };

    play();
    RunFor(2);
    // One sum checks two values: with neither below 0, it is 0 just when time and sound have both
    // stopped.
    EXPECT_EQ(Time::Scale() + World::Get<AudioSystem>().ListenerVolume, 0);
    EXPECT_FALSE(CanTap("consent/accept"));
    ExpectReadableInEveryLanguage();
    Tap("ad/close");
    EXPECT_TRUE(isGameRunning());
    // Longer than the video would have lasted, so a reward that was merely late would show up
    // here.
    RunFor(6);
    EXPECT_EQ(rewards, 0);

    play();
    // The six seconds without focus must not count towards the video. Of the time in focus, 4.9
    // seconds leave it still open and 5.1 find it ended, so its length lies between.
    Lifecycle::Get().SetFocus(false);
    RunFor(6);
    Lifecycle::Get().SetFocus(true);
    RunFor(4.9);
    EXPECT_TRUE(CanTap("ad/close"));
    RunFor(0.2);
    EXPECT_TRUE(isGameRunning());
    EXPECT_EQ(rewards, 0);
    // The reward does not come in the same moment as the game's return, but within the second
    // after it.
    RunFor(1);
    EXPECT_EQ(rewards, 1);
    // The quote after ad_reward_show keeps that part of the pattern from matching ad_reward_shown.
    // Both showings log ad_reward_cancel at their close, the completed one after ad_reward_shown.
    EXPECT_THAT(AnalyticsText(),
                testing::ContainsRegex("ad_reward_show\".*ad_impressions_1.*ad_reward_cancel.*ad_reward_show\".*"
                                       "ad_reward_shown.*ad_reward_cancel"));
}

TEST_F(StartupTest, ANewInstallationStartsWithFuelAndOneThatLostItsRecordsGetsNoMore) {
    using enum CountableItemId;
    EXPECT_EQ(Counter(Fuel).Amount(), 30);
    ASSERT_TRUE(Counter(Fuel).TrySpendResource(25));
    Relaunch(1);
    // What is left of 30 after spending 25; a second gift would show as more.
    EXPECT_EQ(Counter(Fuel).Amount(), 5);

    // Its levels' records go, and the first level is opened again without a second gift.
    RunFor(3);
    std::filesystem::remove(DataTool().PathOf("LevelsModelContainer"));
    Relaunch(60);
    EXPECT_TRUE(Records().IsLevelUnlocked(LevelId::Desert));
    EXPECT_EQ(Counter(Fuel).Amount(), 5);
}

TEST_F(StartupTest, TheCurtainStopsTapsFromTheRequestUntilItHasLifted) {
    RunFor(1);
    Resolve<SceneLoadService>().LoadScene("Loading", {}, true);
    EXPECT_FALSE(CanTap("consent/accept"));
    // Taps are still blocked 0.7 seconds after the request and let through at 1.0.
    RunFor(0.7);
    EXPECT_FALSE(CanTap("consent/accept"));
    RunFor(0.3);
    EXPECT_TRUE(CanTap("consent/accept"));
}

TEST_F(StartupTest, TheCurtainsDoorsMeetAroundTheEmblemOverALoadAndPartAfterIt) {
    RunFor(1);
    const SceneObject& curtain = FindAll<LoadingCurtain>().at(0)->Object();
    std::vector<const RectTransform*> doors;
    const SceneObject* emblem = nullptr;
    // The doors are known by their hazard stripes, whose parent is the part that slides.
    for (const Image* image : curtain.GetAllInChildren<Image>()) {
        if (image->GetSprite() == "ui/hazard")
            doors.push_back(&RectOf(*image).ParentRect()->Object().Require<RectTransform>());
        if (image->GetSprite() == "art/Logo") emblem = &image->Object();
    }
    ASSERT_EQ(doors.size(), 2u);
    ASSERT_TRUE(emblem);
    EXPECT_FALSE(emblem->IsActive());
    // From the middle of the screen, how far the upper door's edge and the lower one's stand.
    const Vec2 screen = Screen::Get().Size();
    const float middle = screen.y / 2;
    const auto gaps = [&] {
        // Both gaps are positive while the doors stand apart and 0 when they meet. With a middle
        // of 640, edges at 960 and 320 give 320 each.
        return std::pair{doors[0]->ScreenRect().Min.y - middle, middle - doors[1]->ScreenRect().Max.y};
    };
    // Makes doors[0] the upper one, on which gaps relies; the order of the children does not
    // promise it.
    if (doors[0]->ScreenRect().Min.y < doors[1]->ScreenRect().Min.y) std::swap(doors[0], doors[1]);
    // Each door's edge slides the whole way, from the screen's edge to its middle and back, and eases at both ends.
    const auto slides = [&](const std::vector<float>& seen, float from, float to) {
        ExpectEased(seen, from, to, Ease::InOutQuad, 0.4f);
        for (const RectTransform* door : doors) {
            EXPECT_NEAR(door->ScreenRect().Min.x, 0, 0.01f);
            EXPECT_NEAR(door->ScreenRect().Max.x, screen.x, 0.01f);
        }
    };

    auto& scenes = Resolve<SceneLoadService>();
    bool isClosed = false;
    scenes.LoadCurtainShown.Subscribe(this, [&] {
        isClosed = true;
        EXPECT_NEAR(gaps().first, 0, 0.5f);
        EXPECT_NEAR(gaps().second, 0, 0.5f);
        EXPECT_EQ(emblem->LocalScale(), Vec3(1));
    });
    scenes.LoadScene("Loading", {}, true);
    std::vector<float> closing;
    // The limit on frames ends the loop if the curtain does not close, and the assertion after it
    // then fails.
    while (!isClosed && closing.size() < 120) {
        RunFrames(1);
        closing.push_back(gaps().first);
        EXPECT_NEAR(gaps().first, gaps().second, 0.5f);
        if (closing.size() == 4) {
            EXPECT_TRUE(emblem->IsActive());
            EXPECT_EQ(emblem->LocalScale(), Vec3(0)) << "the emblem grows in over the second half";
        }
    }
    ASSERT_TRUE(isClosed);
    slides(closing, middle, 0);

    std::vector<float> parting;
    while (emblem->IsActive() && parting.size() < 240) {
        RunFrames(1);
        // Skips the frames in which the doors are still shut, then keeps the rest: gaps of 0, 0,
        // 3, 9 are recorded as 3, 9. Otherwise the pause would spoil the easing curve.
        if (gaps().first > 0 || !parting.empty()) parting.push_back(gaps().first);
    }
    slides(parting, 0, middle);
    EXPECT_FALSE(emblem->IsActive());
}

}  // namespace
}  // namespace app
