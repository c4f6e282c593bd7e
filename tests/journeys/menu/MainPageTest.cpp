/*
 * Exercises the menu's main page the way a player would, by named buttons, drags and raw taps, and
 * then compares what is drawn, heard and stored with what is expected. The tests share a fixture
 * that finds components under the live menu and counts reward icons. Most prepare their state
 * through the game's own services first and only then touch the page. Tests about animation tap
 * and step frames one by one, collecting samples to check against easing curves or extremes. Those
 * about saved state call Restart and look again, so pointers and references taken earlier are
 * fetched anew.
 */
#include "MenuTest.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Screen.h"
#include "foundation/view/ActiveSwitcher.h"
#include "kit/audio/AudioService.h"
#include "kit/data/IDataService.h"
#include "model/equipment/EquipmentService.h"
#include "playtest/Look.h"
#include "support/Curves.h"
#include "ui/menu/account/UIExperienceBar.h"
#include "ui/menu/badges/NotificationSources.h"
#include "ui/menu/main/LevelMenuTimeLine.h"
#include "ui/quests/QuestCard.h"
#include "ui/quests/QuestsDialog.h"
#include "ui/rewards/LevelRewardsLauncher.h"
#include "ui/widgets/effects/ShineEffect.h"

namespace app {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum CountableItemId;

// Keeps no state of its own: its helpers are static or act on the running game, and look things up
// at each call, so they follow the menu through restarts and scene loads.
class MainPageTest : public MenuTest {
protected:
    // The lookup result is dereferenced at once, so a T must exist somewhere below the menu when
    // this is called.
    template <class T>
    static T& InMenu() {
        return *Menu().Object().GetInChildren<T>();
    }

    // Drags sideways at a fixed height. A rightward drag starts near the left edge and a leftward
    // one further right, so both have room: 420 runs from 60 to 480, and -600 runs from 660 to 60.
    void Swipe(int pixels) {
        const int from = pixels > 0 ? 60 : 660;
        Do(fmt::format("drag {} 1040 {} 1040 0.3", from, from + pixels));
        // Gives the page time to snap to its place before the caller looks.
        RunFor(1);
    }

    /// Whether a sound of the screen, not of a place in the world, is being played.
    static bool IsPlaying(std::string_view sound) {
        // A sound can hold several clips, so playing any one of them counts. Clips are matched by
        // address, which is why the data is held by reference and not copied.
        const AudioData& data = *Sound(sound);
        return std::ranges::any_of(FindAll<AudioSource>(), [&data](const AudioSource* source) {
            return source->IsPlaying() && std::ranges::any_of(data.AudioClips, [source](const ClipWrapper& clip) {
                       return source->Clip() == &clip.AudioClip;
                   });
        });
    }

    /// What the pictures or texts within show, also where a mask hides them from the screen.
    template <class T, class Field>
    static std::vector<std::string> Drawn(const SceneObject& within, Field field) {
        // The field is a member function pointer such as &Image::GetSprite or &Text::Term, called
        // through std::invoke. Graphics that are inactive, disabled or fully transparent are left
        // out, so a count of zero means that nothing of the kind is drawn.
        std::vector<std::string> drawn;
        for (const T* graphic : within.GetAllInChildren<T>()) {
            if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0) drawn.push_back(std::invoke(field, graphic));
        }
        return drawn;
    }

    // Counts direct children of the menu only, since the icons in flight hang from its root. Icons
    // nested deeper would not be found.
    static size_t FlyingIcons() {
        return std::ranges::count(Menu().Object().Children(), "RewardIcon", &SceneObject::Name);
    }
};

TEST_F(MainPageTest, SwipesSnapToTheNearestPageWhichIsAnnouncedOnce) {
    using enum MainMenuWindowType;
    std::vector<MainMenuWindowType> shown;
    // The type is captured by value because the loop variable is gone when the event fires, while
    // the list is captured by reference and collects the announcements in order.
    for (const auto type : {PremShop, Equipment, Main})
        Menu().SwipeLayout().GetWindowByType(type).OnShowed.Subscribe(&Menu(), [&, type] { shown.push_back(type); });

    // This drag is too short to change the page, so nothing may be announced; the 420 pixels below
    // are enough.
    Swipe(300);
    EXPECT_TRUE(shown.empty());
    Swipe(420);
    EXPECT_EQ(Menu().NavBar().CurrentWindowType(), Equipment);
    Swipe(420);
    // The shop is the last page on this side. One more swipe must neither leave it nor announce it
    // a second time.
    Swipe(420);
    EXPECT_TRUE(CanTap("shop/SpecialChestForAd"));

    // With swipes off this drag must do nothing; otherwise Equipment would turn up twice in the
    // list.
    Menu().SwipeLayout().SetSwipesEnabled(false);
    Swipe(-600);
    // The shop is already open, so pressing its tab announces nothing. Going from there to the
    // main page must not announce Equipment, which lies between them.
    Press("nav/shop");
    Press("nav/main");
    EXPECT_THAT(shown, ElementsAre(Equipment, PremShop, Main));
    EXPECT_TRUE(CanTap("main/start"));
}

TEST_F(MainPageTest, ALockedLevelOrAnEmptyTankStartsNothing) {
    const float fuel = Balance(Fuel);
    Press("main/previous");
    // Going back from the first level wraps round to the last one, which is still locked.
    EXPECT_EQ(InMenu<LevelPicker>().SelectedLevel().Id, LevelId::City);
    Press("main/start");
    EXPECT_EQ(Balance(Fuel), fuel);

    Press("main/next");
    // Leaves 4 units of fuel, one short of the 5 that a start costs.
    Counter(Fuel).TrySpendResource(fuel - 4);
    Press("main/start");
    // Leaves time for a scene load to happen, so that staying in the menu means something.
    RunFor(2);
    EXPECT_EQ(Balance(Fuel), 4);
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(MainPageTest, StartingPaysOnceAndLoadsTheSelectedLevel) {
    const float fuel = Balance(Fuel);
    // Selecting a level other than the first one proves that the selection is what reaches the
    // race scene as its argument.
    Records().TryToUnlockLevel(LevelId::Winter3);
    Press("main/next");
    Tap("main/start");
    // The second tap follows straight after the first and must not pay again: the balance ends 5
    // lower, not 10.
    Try("tap main/start");
    RunUntil([] { return SceneName() == "RaceScene"; }, 5);
    EXPECT_EQ(Resolve<SceneLoadService>().TryGetArgs<Level>()->Id, LevelId::Winter3);

    Restart();
    EXPECT_EQ(Balance(Fuel), fuel - 5);
}

TEST_F(MainPageTest, TheTimeLineShowsTheRecordAndOneMarkerForEachBossHoweverFastTheLevelsChange) {
    for (const auto level : {LevelId::Winter3, LevelId::BrokenTown}) Records().TryToUnlockLevel(level);
    // 3725 s is 1 h 2 min 5 s, and the text expected below holds just the minutes and seconds,
    // 02:05. The slider takes its value from the separate time without boss fights, 50.
    Records().TryToSaveTimeRecord(LevelId::BrokenTown, 3725);
    Records().TryToSaveTimeWithoutBossFight(LevelId::BrokenTown, 50);
    Records().TryToSaveWaveRecord(LevelId::BrokenTown, 2);
    Tap("main/next");
    // Tapping twice without a pause and calling Show 0.15 s later restarts the time line while it
    // is still animating. Markers left over from an interrupted round would make the list below
    // longer than two.
    Tap("main/next");
    RunFor(0.15);
    InMenu<LevelPicker>().Show();
    RunFor(1.5);

    const SceneObject& timeLine = InMenu<LevelMenuTimeLine>().Object();
    std::vector<bool> beaten;
    // A marker shows its first object for a beaten boss. With a wave record of 2 that holds for
    // the first marker and not for the second.
    for (const auto* marker : timeLine.GetAllInChildren<ActiveSwitcher>())
        beaten.push_back(marker->Object1().IsActive());
    EXPECT_THAT(beaten, ElementsAre(true, false));
    EXPECT_EQ(timeLine.GetInChildren<Slider>()->Value(), 50);
    EXPECT_TRUE(IsShown("02:05"));

    // The next level has no record, so the time of the previous one must not linger.
    Press("main/next");
    EXPECT_FALSE(IsShown("02:05"));
}

TEST_F(MainPageTest, AQuestPaysOnceHoweverOftenTakeIsTapped) {
    const std::vector<Quest*> quests = CompleteQuests(LevelId::Desert, 2);
    const CountableItemId resource = quests[0]->Config().Reward.at(0).Resource->Id;
    const float amount = quests[0]->Config().Reward.at(0).Amount;
    const float before = Balance(resource);
    Restart();
    // Tabs are counted from zero in the order shop, equipment, main, so 2 is the tab of this page.
    EXPECT_TRUE(TabHasBadge(2));

    Press("main/quests");
    const auto buttons = FindActive<Button>();
    const auto takeButton = std::ranges::find(buttons, std::string("take"), &Button::ControlName);
    ASSERT_NE(takeButton, buttons.end());
    const ShineEffect* shine = (*takeButton)->Object().GetInChildren<ShineEffect>();
    EXPECT_TRUE(shine && shine->IsActiveAndEnabled()) << "a claim shines";
    // The position is taken once and tapped five times as plain coordinates, so the later taps
    // land on the same spot whatever has become of the button by then.
    const Vec2 take = playtest::FindButton("QuestsDialog/take").value();
    for (int i = 0; i < 5; ++i) Do(fmt::format("tap {} {}", take.x, take.y));
    EXPECT_THAT(SoundsDuring(1.5), Contains("ui/quest")) << "the claim is heard";
    // The second quest is completed too and its card moves up after the claim. The extra taps must
    // not claim it as well, so the balance grows by a single reward.
    EXPECT_FALSE(Resolve<QuestsService>().GetSortedQuestsForScene(LevelId::Desert)[1]->IsRewardReceived());
    EXPECT_EQ(Balance(resource), before + amount);

    // Claims the second quest. With no reward left, both the button and the tab's badge have to
    // go.
    Press("QuestsDialog/take");
    EXPECT_FALSE(CanTap("QuestsDialog/take"));
    EXPECT_FALSE(TabHasBadge(2));

    // The island floats on when the dialog is gone.
    Press("QuestsDialog/close");
    const SceneObject& island = *Menu().Object().Find("Island");
    const Vec3 position = island.Position();
    RunFor(0.5);
    EXPECT_NE(island.Position(), position);

    // Taken after both claims; the restart must neither lose the rewards nor offer them again.
    const float after = Balance(resource);
    Restart();
    Press("main/quests");
    EXPECT_FALSE(CanTap("QuestsDialog/take"));
    EXPECT_EQ(Balance(resource), after);
}

TEST_F(MainPageTest, EachLevelShowsItsNumberItsLockAndHowFarItsQuestsHaveCome) {
    Records().TryToUnlockLevel(LevelId::Winter3);
    auto& quests = Resolve<QuestsService>();
    // Sets up one level for each case: the Desert with its rewards claimed, Winter3 with one
    // waiting, BrokenTown with nothing completed, and the City with two of three claimed.
    for (Quest* quest : CompleteQuests(LevelId::Desert, 3)) quests.GetReward(*quest);
    CompleteQuests(LevelId::Winter3, 1);
    const std::vector city = CompleteQuests(LevelId::City, 3);
    for (Quest* quest : {city[0], city[1]}) quests.GetReward(*quest);

    const std::string locked = "Win the previous level to unlock", claim = "Claim",
                      pending = "Complete the quest in a run to earn its reward", done = "All quests here are done!";
    // Collects whichever notes are showing, so comparing with a single expected note also proves
    // that the other two are absent.
    const auto questNotes = [&] {
        std::vector<std::string> notes;
        if (CanTap("QuestsDialog/take")) notes.push_back(claim);
        for (const std::string& note : {pending, done}) {
            if (IsShown(note)) notes.push_back(note);
        }
        return notes;
    };
    for (const auto& [name, isLocked, note] : {std::tuple{"1. Scorched Desert", false, done},
                                               {"2. Frozen Pass", false, claim},
                                               {"3. Broken Town", true, pending},
                                               {"4. Dusk City", true, claim}}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(Texts(), Contains(name));
        EXPECT_EQ(IsShown(locked), isLocked);
        Press("main/quests");
        EXPECT_THAT(questNotes(), ElementsAre(note));
        Press("QuestsDialog/close");
        // The fourth press wraps round to the Desert, which is why one step back after the loop
        // leads to the City.
        Press("main/next");
    }
    // The city's last reward, claimed in the dialog, leaves the trophy.
    Press("main/previous");
    Press("main/quests");
    Press("QuestsDialog/take");
    RunFor(1);
    EXPECT_THAT(questNotes(), ElementsAre(done));
}

TEST_F(MainPageTest, TheEquipmentTabHasABadgeWhileAnUpgradeCanBePaidFor) {
    EXPECT_FALSE(TabHasBadge(1));
    for (const EquipmentType type : {EquipmentType::Weapon, EquipmentType::CarSkin}) {
        SCOPED_TRACE(EnumName(type));
        const auto& price = *Resolve<EquipmentService>().FindActive(type)->TryGetUpgradePrice();
        // Adds exactly the price and later spends exactly the same, so the balance is back where
        // it was before the next type is tried and its badge cannot come from leftovers.
        for (const auto& line : price) Counter(line.Resource->Id).Append(line.Amount);
        EXPECT_TRUE(TabHasBadge(1));
        for (const auto& line : price) Counter(line.Resource->Id).TrySpendResource(line.Amount);
        EXPECT_FALSE(TabHasBadge(1));
    }
}

TEST_F(MainPageTest, TheAccountBarStartsOverAtANewLevel) {
    auto& experience = Resolve<PlayerExperience>();
    const float needed = experience.GetExperienceForSpecificLevel(1);
    // Adds the total for level 1 plus a quarter of what the following level needs. The bar must
    // then read 1 and stand at 0.25, counting from the start of the new level and not from zero
    // experience.
    experience.AppendExperience(experience.GetTotalExperienceForLevel(1) + needed / 4, CountableChangerId::Debug, true);
    RunFor(0.5);
    const auto& bar = InMenu<UIExperienceBar>();
    EXPECT_EQ(bar.Object().GetInChildren<Text>()->GetText(), "1");
    EXPECT_NEAR(bar.CurrentValue() / bar.MaxValue(), 0.25, 0.01);
}

TEST_F(MainPageTest, RewardsFlyInAfterARunAndTheCounterWaitsForThem) {
    // The money is earned in the race scene, so that the menu has to show the gain when it comes
    // up later.
    Do("race Desert");
    Counter(Money).Append(70);
    Counter(Money).Append(100);
    // The launcher lives in the application container and so outlasts the scene change below. The
    // Ref notices when the object is destroyed, which the last check relies on.
    const Ref launcher = World::Get<Scenes>()
                             .ApplicationContainer()
                             .Instantiate<LevelRewardsLauncher>(LevelRewardsLauncher::TemplateName)
                             .Initialize({{Counter(Money), 70, 100}}, {});
    // The expected counts agree with a square root rounded down: 2 gives 1, 6.25 gives 2 and 0.2
    // gives none. The root of 1000 is about 31.6, yet 25 is expected, so large amounts are capped.
    // The 100 launched above gives 10 icons by the same measure.
    for (const auto [amount, icons] : {std::pair{0.2f, 0}, {2, 1}, {6.25f, 2}, {1000, 25}})
        EXPECT_EQ(launcher->GetResourceIconsCount(amount), icons) << amount;

    Resolve<SceneLoadService>().LoadScene("MainMenu");
    RunUntil([] { return SceneName() == "MainMenu"; }, 5);
    RunFor(2);
    EXPECT_EQ(FlyingIcons(), 10u);
    // The stored balance is already 170, but the counter holds the old 70 while icons are under
    // way and catches up once they have landed.
    EXPECT_TRUE(IsShown("70"));
    RunFor(1);
    EXPECT_TRUE(IsShown("170"));
    EXPECT_EQ(FlyingIcons(), 0u);
    EXPECT_FALSE(launcher);
}

TEST_F(MainPageTest, InTheMenuAnItemFliesAtOnce) {
    auto& launcher = World::Get<Scenes>().ApplicationContainer().Instantiate<LevelRewardsLauncher>(
        LevelRewardsLauncher::TemplateName);
    launcher.LaunchRewardsForTesting();
    EXPECT_EQ(FlyingIcons(), 5u);
    // No frame runs between the call and the count, so the item's icon must be created within
    // Initialize itself, on top of the five already flying.
    launcher.Initialize({}, {Resolve<EquipmentService>().FindActive(EquipmentType::Weapon)});
    EXPECT_EQ(FlyingIcons(), 6u);
    RunFor(1.5);
    EXPECT_EQ(FlyingIcons(), 0u);
}

TEST_F(MainPageTest, RewardIconsBurstFromTheMiddleAndSlowDownIntoTheirCounter) {
    World::Get<Scenes>()
        .ApplicationContainer()
        .Instantiate<LevelRewardsLauncher>(LevelRewardsLauncher::TemplateName)
        .LaunchRewardsForTesting();
    std::vector<const SceneObject*> icons;
    for (const SceneObject* child : Menu().Object().Children())
        if (child->Name() == "RewardIcon") icons.push_back(child);
    ASSERT_EQ(icons.size(), 5u);
    const Vec2 middle = Vec2(Screen::Get().Size()) / 2.f;
    const Vec2 counter = Menu().GetFlyingResourceTarget(Money).Object().Position();
    const auto placeOf = [](const SceneObject* icon) { return RectOf(*icon).ScreenRect().Center(); };
    // Checked before any frame has run: the icons start on one point with no size, so nothing
    // flashes up at full size.
    for (const SceneObject* icon : icons) {
        EXPECT_EQ(placeOf(icon), middle);
        EXPECT_EQ(icon->LocalScale().x, 0);
    }

    // A burst of 0.35 s scatters them around the middle, each growing past its size and back.
    std::vector<std::vector<float>> away(icons.size()), sizes(icons.size());
    // 21 frames make 0.35 s at 60 frames a second, the length of the burst. Samples are taken
    // after each step, so the last one is the end of the burst.
    for (int frame = 0; frame < 21; ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < icons.size(); ++i) {
            away[i].push_back(glm::distance(placeOf(icons[i]), middle));
            sizes[i].push_back(icons[i]->LocalScale().x);
        }
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(away[i].back(), 145);
        // The icons scatter to different distances, so each is measured against its own last
        // sample as the end of the curve.
        ExpectEased(away[i], 0, away[i].back(), Ease::OutCubic, 0.35f);
        ExpectEased(sizes[i], 0, 1, Ease::OutBack, 0.35f);
    }
    // Picks the icon that ended farthest out. Icons that all stayed near the middle would pass the
    // limit of 145 above, but not this.
    EXPECT_GT(std::ranges::max(away, {}, [](const auto& seen) { return seen.back(); }).back(), 40) << "they spread";

    // Then each flies to the money counter, covering most of the way early, and lands there smaller.
    std::vector<std::vector<float>> left(icons.size()), shrinking(icons.size());
    // Runs until the last icon has switched off, with a cap of 120 frames so that an icon that
    // never lands fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 120 && std::ranges::any_of(icons, &SceneObject::IsActive); ++frame) {
        for (size_t i = 0; i < icons.size(); ++i) {
            // Icons land at different times, so their lists differ in length. Sampling comes
            // before the step, which makes the last entry the final place where the icon was still
            // visible.
            if (!icons[i]->IsActive()) continue;
            left[i].push_back(glm::distance(placeOf(icons[i]), counter));
            shrinking[i].push_back(icons[i]->LocalScale().x);
        }
        RunFrames(1);
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(left[i].size(), 10u);
        EXPECT_LT(left[i].back(), 0.5f);
        EXPECT_NEAR(shrinking[i].back(), 0.65f, 0.005f);
        // A quarter of the way through the flight, less than half the distance may be left: with
        // 40 samples, entry 10 is compared with half of entry 0. The size is held to the same
        // rule, so from 1 it must already be below 0.825 on its way to 0.65.
        const size_t quarter = left[i].size() / 4;
        EXPECT_LT(left[i][quarter], left[i].front() / 2);
        EXPECT_LT(shrinking[i][quarter], (shrinking[i].front() + 0.65f) / 2);
    }
}

TEST_F(MainPageTest, EachLevelPutsUpItsOwnPicturesPriceAndLock) {
    using enum LevelId;
    Records().TryToUnlockLevel(Winter3);
    const LevelPicker& picker = InMenu<LevelPicker>();
    const SceneObject& page = picker.Object();
    const SceneObject& island = *page.Find("Island");
    const SceneObject& start = *page.Find("Start");
    const CanvasGroup& timeLine = InMenu<LevelMenuTimeLine>().Object().Require<CanvasGroup>();
    const Rect screen{Vec2(0), Vec2(Screen::Get().Size())};
    // Reads the selected level when called, not when defined, so after a tap it yields the name of
    // the new level.
    const auto nameOf = [&picker](int number) {
        return fmt::format("{}. {}", number, Localization::Get().Translate(picker.SelectedLevel().Config->NameTerm()));
    };
    int number = 1;
    for (const auto& [id, isUnlocked] :
         {std::pair{Desert, true}, {Winter3, true}, {BrokenTown, false}, {City, false}, {Desert, true}}) {
        SCOPED_TRACE(EnumName(id));
        ASSERT_EQ(picker.SelectedLevel().Id, id);
        const LevelConfig& config = *picker.SelectedLevel().Config;
        const Image& picture = island.Require<Image>();
        EXPECT_EQ(picture.GetSprite(), config.IslandSprite);
        EXPECT_EQ(picture.GetColor() == Colors::White, isUnlocked);
        EXPECT_EQ(picture.Alpha(), 1);
        EXPECT_EQ(island.LocalScale(), Vec3(1));
        EXPECT_EQ(std::ranges::count(Sprites(island), "icons/Lock"), isUnlocked ? 0 : 1);
        EXPECT_EQ(timeLine.Alpha(), isUnlocked ? 1 : 0);

        // The backdrop covers the whole screen.
        const std::vector images = page.GetAllInChildren<Image>();
        const auto backdrop = std::ranges::find(images, config.BackgroundSprite, &Image::GetSprite);
        ASSERT_NE(backdrop, images.end());
        const Rect covered = RectOf(**backdrop).ScreenRect();
        // The backdrop may be larger than the screen but must leave no edge uncovered, hence the
        // comparison corner by corner.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(covered.Min, screen.Min)) &&
                    glm::all(glm::greaterThanEqual(covered.Max, screen.Max)));

        EXPECT_THAT(Sprites(start), Contains(config.NecessaryResourceToStart->Icon));
        EXPECT_THAT(Texts(start), Contains(fmt::format("x{}", config.ResourceAmount)));
        EXPECT_TRUE(IsShown(nameOf(number)));
        Tap("main/next");
        // Keeps step with the picker's wrap: 1 becomes 2, and 4 becomes 1.
        number = number % 4 + 1;
        RunFrames(1);
        EXPECT_TRUE(IsShown(nameOf(number))) << "the name changes with the tap";
        float smallest = 1;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            smallest = std::min(smallest, island.LocalScale().x);
        }
        EXPECT_LT(smallest, 0.2) << "the island shrinks away before the next one comes";
        // Lets the change finish, because the next round expects scale and alpha to be exactly 1.
        RunFor(1);
    }
}

TEST_F(MainPageTest, TheIslandFloatsUpAndDownWhileThePageIsShown) {
    LevelPicker& picker = InMenu<LevelPicker>();
    const RectTransform& island = RectOf(*picker.Object().Find("Island"));
    // Hiding the page stops the floating, so the height read next is the resting one that the rest
    // of the test measures from.
    picker.Hide();
    const float rest = island.AnchoredPosition().y;
    picker.Show();
    float highest = rest, lowest = rest;
    // 120 frames are 2 s, the way up by 30 units. The 2 s run below covers the way back, so a full
    // cycle takes 4 s.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        highest = std::max(highest, island.AnchoredPosition().y);
        lowest = std::min(lowest, island.AnchoredPosition().y);
    }
    EXPECT_NEAR(highest, rest + 30, 0.5);
    // Compared exactly, since the island must never dip below its resting height.
    EXPECT_EQ(lowest, rest);
    RunFor(2);
    EXPECT_NEAR(island.AnchoredPosition().y, rest, 0.5) << "and comes back down";
    const Rect low = island.ScreenRect(), timeLine = RectOf(InMenu<LevelMenuTimeLine>()).ScreenRect();
    EXPECT_GE(low.Min.y, timeLine.Max.y) << "at its lowest it stays clear of the time line below";
}

TEST_F(MainPageTest, TheBackdropFoldsAwayWhenThePageIsLeftAndGrowsBackOnReturn) {
    const LevelPicker& picker = InMenu<LevelPicker>();
    const std::vector images = picker.Object().GetAllInChildren<Image>();
    const auto backdrop = std::ranges::find(images, picker.SelectedLevel().Config->BackgroundSprite, &Image::GetSprite);
    ASSERT_NE(backdrop, images.end());
    const RectTransform& rect = RectOf(**backdrop);
    const Vec2 full = rect.SizeDelta();
    Press("nav/equipment");
    const Vec2 folded = rect.SizeDelta();
    EXPECT_NE(folded, full);
    Tap("nav/main");
    bool grew = false;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        // Asks for at least one size between the two ends, so a backdrop that jumps straight to
        // full size fails.
        grew = grew || (rect.SizeDelta() != folded && rect.SizeDelta() != full);
    }
    EXPECT_TRUE(grew);
    EXPECT_EQ(rect.SizeDelta(), full);
}

TEST_F(MainPageTest, TheStartButtonSoundsAndShakesWhenItRefusesAndSoundsWhenItStarts) {
    SceneObject& start = *InMenu<LevelPicker>().Object().Find("Start");
    const Vec3 place = start.LocalPosition();
    // Wraps round to the locked last level, where a start is refused.
    Press("main/previous");
    Tap("main/start");
    // Short enough to look in the middle of the shake. The button must later be back at its exact
    // place, with no drift left behind.
    RunFor(0.1);
    EXPECT_TRUE(IsPlaying("ui/error"));
    EXPECT_NE(start.LocalPosition(), place);
    RunFor(1);
    EXPECT_EQ(start.LocalPosition(), place);

    Press("main/next");
    Tap("main/start");
    RunFor(0.05);
    EXPECT_TRUE(IsPlaying("ui/start"));
    EXPECT_FALSE(IsPlaying("ui/error"));
    // The button is already out of reach 0.05 s after the tap, and it does not shake as a refusal
    // would make it.
    EXPECT_FALSE(CanTap("main/start"));
    EXPECT_EQ(start.LocalPosition(), place);
    RunFor(0.2);
    EXPECT_EQ(start.GetInChildren<Button>()->Object().LocalScale(), Vec3(1)) << "after a squash";
}

TEST_F(MainPageTest, EachBossMarkerSitsWhereItsFightComesInTheLevel) {
    for (const LevelId level : {LevelId::Winter3, LevelId::BrokenTown, LevelId::City})
        Records().TryToUnlockLevel(level);
    LevelPicker& picker = InMenu<LevelPicker>();
    const LevelMenuTimeLine& timeLine = InMenu<LevelMenuTimeLine>();
    const Slider& slider = *timeLine.Object().GetInChildren<Slider>();
    for (int shown = 0; shown < 4; ++shown) {
        const GamePlanConfig& plan = picker.SelectedLevel().Config->GamePlan;
        SCOPED_TRACE(EnumName(picker.SelectedLevel().Id));
        std::vector<float> bosses;
        float total = 0;
        for (const auto& part : plan.Parts) {
            // The duration is added before the test for a boss, so a boss sits at the end of its
            // own part. With parts of 60, a boss of 10 and then 50, its marker belongs at 70 of
            // 120, about 58% along the track.
            total += part->GetTotalPartDuration();
            if (dynamic_cast<const PlanBossPartConfig*>(part.get())) bosses.push_back(total);
        }
        EXPECT_GT(total, 0);
        EXPECT_EQ(slider.MaxValue(), total);

        const std::vector markers = timeLine.Object().GetAllInChildren<ActiveSwitcher>();
        ASSERT_EQ(markers.size(), bosses.size());
        const Rect track = RectOf(slider).ScreenRect();
        for (size_t i = 0; i < markers.size(); ++i) {
            const Rect marker = RectOf(*markers[i]).ScreenRect();
            EXPECT_NEAR(marker.Center().x, track.Min.x + track.Size().x * bosses[i] / total, 0.5);
            EXPECT_NEAR(marker.Size().x, marker.Size().y, 0.01);
            EXPECT_EQ(markers[i]->Object().LocalScale(), Vec3(1));
        }
        // The next level's markers pop up from nothing.
        Tap("main/next");
        float firstSeen = 1;
        // Starts with the markers already on show, so only those created for the next level count
        // as new. The stored pointers are compared but never followed, as the old markers may be
        // gone by then.
        std::vector<const ActiveSwitcher*> seen(markers.begin(), markers.end());
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            for (const ActiveSwitcher* marker : timeLine.Object().GetAllInChildren<ActiveSwitcher>()) {
                if (std::ranges::count(seen, marker)) continue;
                seen.push_back(marker);
                firstSeen = std::min(firstSeen, marker->Object().LocalScale().x);
            }
        }
        // Holds only if new markers have appeared. A scale below 0.5 at first sight shows that
        // they grow instead of popping in at full size.
        if (seen.size() > markers.size()) EXPECT_LT(firstSeen, 0.5);
        RunFor(1);
    }
}

TEST_F(MainPageTest, TheAccountBarBouncesOnceForAGainThatAsksForIt) {
    auto& experience = Resolve<PlayerExperience>();
    const auto& bar = InMenu<UIExperienceBar>();
    const float scale = bar.Object().LocalScale().x;
    const float needed = experience.GetExperienceForSpecificLevel(experience.CurrentLevel());
    experience.AppendExperience(needed / 4, CountableChangerId::Debug, true);
    RunFor(0.2);
    // With true as the last argument the value moves on to a quarter while the scale stays as it
    // was.
    EXPECT_EQ(bar.Object().LocalScale().x, scale);
    EXPECT_NEAR(bar.CurrentValue() / bar.MaxValue(), 0.25, 0.01);

    float largest = scale;
    experience.AppendExperience(needed / 4, CountableChangerId::Debug, false);
    experience.UpdateViews(true);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // Asks again while the first bounce is running. The peak must stay at 1.2 times the normal
        // scale and the end must be exact, so bounces may not stack.
        if (frame == 6) experience.UpdateViews(true);
        largest = std::max(largest, bar.Object().LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f * scale, 0.01);
    EXPECT_EQ(bar.Object().LocalScale().x, scale);
    EXPECT_NEAR(bar.CurrentValue() / bar.MaxValue(), 0.5, 0.01);

    // A new level is shown without a bounce.
    const int level = experience.CurrentLevel();
    // The bar stands at half a level, so a whole level's worth of experience carries it past the
    // boundary.
    experience.AppendExperience(needed, CountableChangerId::Debug, true);
    ASSERT_EQ(experience.CurrentLevel(), level + 1);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        EXPECT_EQ(bar.Object().LocalScale().x, scale);
    }
    EXPECT_EQ(bar.Object().GetInChildren<Text>()->GetText(), std::to_string(level + 1));
}

TEST_F(MainPageTest, TheQuestCardsLineUpWithTheFirstUnclaimedInFrontAndSlideOnWhenItIsClaimed) {
    // Leaves the first quest claimed, the second ready to claim and the others after them, so the
    // second card has to be in front.
    Resolve<QuestsService>().GetReward(*CompleteQuests(LevelId::Desert, 2)[0]);
    Restart();
    // Fetched after the restart, in the order in which the dialog lays out its cards; the checks
    // below pair card and quest by index.
    const std::vector<Quest*> quests = Resolve<QuestsService>().GetSortedQuestsForScene(LevelId::Desert);
    Press("main/quests");
    const SceneObject& dialog = FindActive<QuestsDialog>().at(0)->Object();
    const std::vector cards = dialog.GetAllInChildren<QuestCard>();
    ASSERT_EQ(cards.size(), quests.size());
    ASSERT_GE(cards.size(), 3u);
    const RectTransform& strip = RectOf(*dialog.Find("Cards"));
    const float offset = RectOf(*cards[1]).AnchoredPosition().x - RectOf(*cards[0]).AnchoredPosition().x;
    EXPECT_GT(offset, 300);

    const auto expectInFront = [&](size_t front) {
        // The strip slides against the card's own offset: with cards 400 apart and the second in
        // front, it stands at -400 and the sum is 0.
        EXPECT_NEAR(strip.AnchoredPosition().x + RectOf(*cards[front]).AnchoredPosition().x, 0, 0.01);
        EXPECT_EQ(strip.AnchoredPosition().y, 0);
        // The front card's colour serves as the reference, and the other cards must differ from it
        // because they are dimmed.
        const Color frontColor = cards[front]->Object().GetInChildren<Image>()->GetColor();
        for (size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            const QuestCard& card = *cards[i];
            const QuestConfig& config = quests[i]->Config();
            EXPECT_EQ(&card.Quest(), quests[i]);
            EXPECT_NEAR(RectOf(card).AnchoredPosition().x, static_cast<float>(i) * offset, 0.01);
            EXPECT_NEAR(card.Object().LocalScale().x, i == front ? 1 : 0.8f, 0.001);
            EXPECT_EQ(card.Object().GetInChildren<Image>()->GetColor() == frontColor, i == front);

            const std::vector sprites = Drawn<Image>(card.Object(), &Image::GetSprite);
            EXPECT_THAT(sprites, Contains(config.Icon));
            // Cards before the front one are claimed and carry a check, those after it a lock, and
            // the front one neither.
            EXPECT_EQ(std::ranges::count(sprites, "icons/Check"), i < front ? 1 : 0);
            EXPECT_EQ(std::ranges::count(sprites, "icons/Lock"), i > front ? 1 : 0);
            const std::vector texts = Drawn<Text>(card.Object(), &Text::GetText);
            EXPECT_EQ(std::ranges::count(texts, "Scorched Desert"), i == front ? 1 : 0);
            // The name of the quest and its rewards are looked for on the front card alone.
            if (i != front) continue;
            EXPECT_THAT(texts, Contains(Localization::Get().Translate("Quest_Name_" + EnumName(config.Type))));
            EXPECT_THAT(texts, Contains(Localization::Get().Translate("Quests_Reward")));
            for (const UpgradeCondition& line : config.Reward) EXPECT_THAT(sprites, Contains(line.Resource->Icon));
        }
    };
    expectInFront(1);
    // Those that stick out of the window are cut off at its edge.
    const SceneObject& window = *dialog.Find("Window");
    const Rect frame = RectOf(window).ScreenRect();
    // Makes sure that a card really reaches past the window; otherwise the check for cut edges
    // below would prove nothing.
    EXPECT_GT(RectOf(*cards[2]).ScreenRect().Max.x, frame.Max.x);
    for (const Element& element : World::Get<CanvasSystem>().Elements()) {
        // Climbs the parents until it meets the window or runs out. Ending on null means that the
        // element lies outside the dialog's window, and it is skipped.
        const SceneObject* within = element.Object;
        while (within && within != &window) within = within->Parent();
        if (!within || !element.IsVisible()) continue;
        const Rect seen = element.VisibleRect();
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.Min, frame.Min - 0.01f)) &&
                    glm::all(glm::lessThanEqual(seen.Max, frame.Max + 0.01f)))
            << element.Object->Name();
    }
    // The claimed card turns away and back, and so does the next one as it comes to the front.
    Tap("QuestsDialog/take");
    // The smallest widths seen show the turn: a card seen edge-on has almost none.
    float claimed = 1, next = 1;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        claimed = std::min(claimed, cards[1]->Object().LocalScale().x);
        next = std::min(next, cards[2]->Object().LocalScale().x);
    }
    EXPECT_LT(claimed, 0.05);
    EXPECT_LT(next, 0.05);
    RunFor(1);
    expectInFront(2);
}

TEST_F(MainPageTest, RewardsOfEachKindFlyToTheirOwnCounterOrTab) {
    const auto& nav = Menu().NavBar();
    const auto tabOf = [&nav](MainMenuWindowType type) {
        const auto tabs = nav.ActiveMainMenuNavigationButtons();
        // The address belongs to the tab's own rect and not to the local list, so it stays usable
        // after the lambda returns. A tab of the asked type must exist, as the search result is
        // followed directly.
        return &RectOf(**std::ranges::find(tabs, type, &MainMenuNavigationButton::GetMenuType));
    };
    for (const CountableItemId id : {Money, Gems, Fuel}) {
        SCOPED_TRACE(EnumName(id));
        EXPECT_EQ(Menu().GetFlyingResourceTarget(id).Object().Require<Image>().GetSprite(),
                  CountableItemConfig::Of(id).Icon);
    }
    for (const CountableItemId id :
         {Spares, WeaponBlueprints, WheelsBlueprints, BumperBlueprints, ArmorBlueprints, KeyGold, KeySilver}) {
        SCOPED_TRACE(EnumName(id));
        const bool isKey = id == KeyGold || id == KeySilver;
        EXPECT_EQ(&Menu().GetFlyingResourceTarget(id),
                  tabOf(isKey ? MainMenuWindowType::PremShop : MainMenuWindowType::Equipment));
    }
    // What has neither a counter nor a tab falls back to the rect of the menu itself.
    for (const CountableItemId id : {None, InRaceKills, GlobalExperience})
        EXPECT_EQ(&Menu().GetFlyingResourceTarget(id), &RectOf(Menu()));
}

TEST_F(MainPageTest, TheSelectedTabIsWiderLitAndNamedAndEveryTabClicks) {
    using enum MainMenuWindowType;
    const auto tabs = Menu().NavBar().ActiveMainMenuNavigationButtons();
    // The main tab comes twice because a tap on the tab already selected must click too and change
    // nothing else.
    for (const auto& [button, selected] :
         {std::pair{"nav/shop", PremShop}, {"nav/equipment", Equipment}, {"nav/main", Main}, {"nav/main", Main}}) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_TRUE(IsPlaying("ui/click"));
        RunFor(1);
        std::vector<float> widths, iconHeights;
        float selectedIconHeight = 0;
        for (const auto& tab : tabs) {
            const bool isSelected = tab->GetMenuType() == selected;
            const SceneObject& object = tab->Object();
            // The count is compared with a bool: one label on the selected tab, none on the
            // others.
            EXPECT_EQ(std::ranges::count(Drawn<Text>(object, &Text::Term), "Menu_" + object.Name()), isSelected);
            EXPECT_EQ(object.GetInChildren<Image>()->GetSprite() == "ui/panel", !isSelected);
            // The selected tab is 1.5 times as wide. Dividing by that puts the widths on one
            // scale, so 300 selected and 200 unselected both count as 200.
            widths.push_back(RectOf(*tab).Size().x / (isSelected ? 1.5f : 1));
            // The first image is the tab's panel and the second its icon.
            const float iconHeight = RectOf(*object.GetAllInChildren<Image>().at(1)).AnchoredPosition().y;
            if (isSelected) {
                selectedIconHeight = iconHeight;
            } else {
                iconHeights.push_back(iconHeight);
            }
        }
        EXPECT_THAT(widths, testing::Each(testing::FloatNear(widths[0], 0.5)));
        EXPECT_THAT(iconHeights, testing::Each(testing::AllOf(iconHeights[0], testing::Ne(selectedIconHeight))));
    }
}

TEST_F(MainPageTest, TheOtherTabsIconsStayWhereTheBarPutsThemAsTheMenuComesUpAndReturnThere) {
    Resolve<SceneLoadService>().LoadScene("MainMenu");
    ASSERT_TRUE(RunUntil([] { return SceneName() == "MainMenu"; }, 5));
    const auto iconHeight = [](const char* tab) {
        const SceneObject& object = *Menu().NavBar().Object().Find(tab);
        return RectOf(*object.GetAllInChildren<Image>().at(1)).AnchoredPosition().y;
    };
    // Taken as soon as the scene is up and compared in each of the next 60 frames, so an icon that
    // slides into place while the menu opens is caught at its first step.
    const float shop = iconHeight("Shop"), equipment = iconHeight("Equipment");
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_EQ(iconHeight("Shop"), shop) << frame;
        ASSERT_EQ(iconHeight("Equipment"), equipment) << frame;
    }
    Press("nav/shop");
    EXPECT_NE(iconHeight("Shop"), shop);
    Press("nav/main");
    EXPECT_EQ(iconHeight("Shop"), shop);
}

TEST_F(MainPageTest, AShownBadgeWaitsASecondOrMoreBetweenWobblesAndRestsUpright) {
    Notification& badge =
        *Menu().NavBar().ActiveMainMenuNavigationButtons().at(1)->Object().GetInChildren<Notification>();
    SceneObject& sign = badge.Object().GetInChildren<Image>()->Object();
    // The angle is never negative: rocking the other way flips the axis instead. That is why the
    // check on the axis below takes the absolute value of z.
    const auto turn = [&sign] { return glm::degrees(glm::angle(sign.LocalRotation())); };
    EXPECT_EQ(sign.LocalScale(), Vec3(0));
    // Repeated twelve times so that a wait that varies from one showing to the next is caught if
    // it ever falls below 0.95 s.
    for (int shown = 0; shown < 12; ++shown) {
        badge.SetVisibility(true);
        RunFor(0.95);
        EXPECT_EQ(sign.LocalScale(), Vec3(1));
        EXPECT_EQ(turn(), 0);
        badge.SetVisibility(false);
        EXPECT_EQ(sign.LocalScale(), Vec3(0));
    }

    badge.SetVisibility(true);
    float turned = 0, largest = 1;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        turned = std::max(turned, turn());
        largest = std::max(largest, sign.LocalScale().x);
        // The axis is checked only past one degree, because it means little when there is hardly
        // any rotation.
        if (turn() > 1) EXPECT_NEAR(std::abs(glm::axis(sign.LocalRotation()).z), 1, 0.001) << "it rocks in its plane";
    }
    EXPECT_NEAR(turned, 15, 0.5);
    EXPECT_NEAR(largest, 1.2, 0.01);
    ASSERT_TRUE(RunUntil([&] { return turn() > 5; }, 6));
    // Shown again in the middle of a wobble, it stands upright at its size.
    badge.SetVisibility(true);
    EXPECT_EQ(turn(), 0);
    EXPECT_EQ(sign.LocalScale(), Vec3(1));
    // The interrupted wobble must not go on after the badge has been set upright.
    RunFor(0.5);
    EXPECT_EQ(turn(), 0);

    // A wobble rocks it smoothly while it swells quickly and settles.
    ASSERT_TRUE(RunUntil([&] { return turn() != 0; }, 6));
    std::vector<float> turns, sizes;
    // Samples first and steps afterwards, so the starting frame is included. 24 frames are 0.4 s,
    // the length of the size curve, while the first swing to 15 degrees takes just 0.08 s.
    for (int frame = 0; frame < 24; ++frame, RunFrames(1)) {
        turns.push_back(turn());
        sizes.push_back(sign.LocalScale().x);
    }
    ExpectEased(turns, 0, 15, Ease::InOutSine, 0.08f, 5);
    ExpectEased(sizes, 1, 1.2f, Ease::OutCubic, 0.4f);
}

TEST_F(MainPageTest, TheQuestsBadgeFollowsTheShownLevelsUnclaimedRewards) {
    CompleteQuests(LevelId::Desert, 1);
    Restart();
    const Notification& badge = FindActive<QuestsNotification>().at(0)->Object().Require<Notification>();
    EXPECT_TRUE(badge.IsVisible());
    // The next level has no completed quest, so the badge must go, and it must return with the
    // level that has one.
    Press("main/next");
    EXPECT_FALSE(badge.IsVisible());
    Press("main/previous");
    EXPECT_TRUE(badge.IsVisible());
}

}  // namespace
}  // namespace app
