#include "MenuTest.h"
#include "foundation/view/ActiveSwitcher.h"
#include "kit/data/IDataService.h"
#include "model/equipment/EquipmentService.h"
#include "playtest/Look.h"
#include "ui/menu/account/UIExperienceBar.h"
#include "ui/menu/main/LevelMenuTimeLine.h"
#include "ui/rewards/LevelRewardsLauncher.h"

namespace app {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum CountableItemId;

class MainPageTest : public MenuTest {
protected:
    template <class T>
    static T& InMenu() {
        return *Menu().Object().GetInChildren<T>();
    }

    void Swipe(int pixels) {
        const int from = pixels > 0 ? 60 : 660;
        Do(fmt::format("drag {} 1040 {} 1040 0.3", from, from + pixels));
        RunFor(1);
    }

    static size_t FlyingIcons() {
        return std::ranges::count(Menu().Object().Children(), "RewardIcon", &SceneObject::Name);
    }
};

TEST_F(MainPageTest, SwipesSnapToTheNearestPageWhichIsAnnouncedOnce) {
    using enum MainMenuWindowType;
    std::vector<MainMenuWindowType> shown;
    for (const auto type : {PremShop, Equipment, Main})
        Menu().SwipeLayout().GetWindowByType(type).OnShowed.Subscribe(&Menu(), [&, type] { shown.push_back(type); });

    Swipe(300);
    EXPECT_TRUE(shown.empty());
    Swipe(420);
    EXPECT_EQ(Menu().NavBar().CurrentWindowType(), Equipment);
    Swipe(420);
    Swipe(420);
    EXPECT_TRUE(CanTap("shop/SpecialChestForAd"));

    Menu().SwipeLayout().SetSwipesEnabled(false);
    Swipe(-600);
    Press("nav/shop");
    Press("nav/main");
    EXPECT_THAT(shown, ElementsAre(Equipment, PremShop, Main));
    EXPECT_TRUE(CanTap("main/start"));
}

TEST_F(MainPageTest, ALockedLevelOrAnEmptyTankStartsNothing) {
    const float fuel = Balance(Fuel);
    Press("main/previous");
    EXPECT_EQ(InMenu<LevelPicker>().SelectedLevel().Id, LevelId::City);
    Press("main/start");
    EXPECT_EQ(Balance(Fuel), fuel);

    Press("main/next");
    Counter(Fuel).TrySpendResource(fuel - 4);
    Press("main/start");
    RunFor(2);
    EXPECT_EQ(Balance(Fuel), 4);
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(MainPageTest, StartingPaysOnceAndLoadsTheSelectedLevel) {
    const float fuel = Balance(Fuel);
    Records().TryToUnlockLevel(LevelId::Winter3);
    Press("main/next");
    Tap("main/start");
    Try("tap main/start");
    RunUntil([] { return SceneName() == "RaceScene"; }, 5);
    EXPECT_EQ(Resolve<SceneLoadService>().TryGetArgs<Level>()->Id, LevelId::Winter3);

    Restart();
    EXPECT_EQ(Balance(Fuel), fuel - 5);
}

TEST_F(MainPageTest, TheTimeLineShowsTheRecordAndOneMarkerForEachBossHoweverFastTheLevelsChange) {
    for (const auto level : {LevelId::Winter3, LevelId::BrokenTown}) Records().TryToUnlockLevel(level);
    Records().TryToSaveTimeRecord(LevelId::BrokenTown, 3725);
    Records().TryToSaveTimeWithoutBossFight(LevelId::BrokenTown, 50);
    Records().TryToSaveWaveRecord(LevelId::BrokenTown, 2);
    Tap("main/next");
    Tap("main/next");
    RunFor(0.15);
    InMenu<LevelPicker>().Show();
    RunFor(1.5);

    const SceneObject& timeLine = InMenu<LevelMenuTimeLine>().Object();
    std::vector<bool> beaten;
    for (const auto* marker : timeLine.GetAllInChildren<ActiveSwitcher>())
        beaten.push_back(marker->Object1().IsActive());
    EXPECT_THAT(beaten, ElementsAre(true, false));
    EXPECT_EQ(timeLine.GetInChildren<Slider>()->Value(), 50);
    EXPECT_TRUE(IsShown("02:05"));

    Press("main/next");
    EXPECT_FALSE(IsShown("02:05"));
}

TEST_F(MainPageTest, AQuestPaysOnceHoweverOftenTakeIsTapped) {
    const std::vector<Quest*> quests = CompleteQuests(LevelId::Desert, 2);
    const CountableItemId resource = quests[0]->Config().Reward.at(0).Resource->Id;
    const float amount = quests[0]->Config().Reward.at(0).Amount;
    const float before = Balance(resource);
    Restart();
    EXPECT_TRUE(TabHasBadge(2));

    Press("main/quests");
    const Vec2 take = playtest::FindButton("QuestsDialog/take").value();
    for (int i = 0; i < 5; ++i) Do(fmt::format("tap {} {}", take.x, take.y));
    RunFor(1.5);
    EXPECT_FALSE(Resolve<QuestsService>().GetSortedQuestsForScene(LevelId::Desert)[1]->IsRewardReceived());
    EXPECT_EQ(Balance(resource), before + amount);

    Press("QuestsDialog/take");
    EXPECT_FALSE(CanTap("QuestsDialog/take"));
    EXPECT_FALSE(TabHasBadge(2));

    // The island floats on when the dialog is gone.
    Press("QuestsDialog/close");
    const SceneObject& island = *Menu().Object().Find("Island");
    const Vec3 position = island.Position();
    RunFor(0.5);
    EXPECT_NE(island.Position(), position);

    const float after = Balance(resource);
    Restart();
    Press("main/quests");
    EXPECT_FALSE(CanTap("QuestsDialog/take"));
    EXPECT_EQ(Balance(resource), after);
}

TEST_F(MainPageTest, EachLevelShowsItsNumberItsLockAndHowFarItsQuestsHaveCome) {
    Records().TryToUnlockLevel(LevelId::Winter3);
    auto& quests = Resolve<QuestsService>();
    for (Quest* quest : CompleteQuests(LevelId::Desert, 3)) quests.GetReward(*quest);
    CompleteQuests(LevelId::Winter3, 1);
    const std::vector city = CompleteQuests(LevelId::City, 3);
    for (Quest* quest : {city[0], city[1]}) quests.GetReward(*quest);

    const std::string locked = "Win the previous level to unlock", claim = "Claim",
                      pending = "Complete the quest in a run to earn its reward", done = "All quests here are done!";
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
        for (const auto& line : price) Counter(line.Resource->Id).Append(line.Amount);
        EXPECT_TRUE(TabHasBadge(1));
        for (const auto& line : price) Counter(line.Resource->Id).TrySpendResource(line.Amount);
        EXPECT_FALSE(TabHasBadge(1));
    }
}

TEST_F(MainPageTest, TheAccountBarStartsOverAtANewLevel) {
    auto& experience = Resolve<PlayerExperience>();
    const float needed = experience.GetExperienceForSpecificLevel(1);
    experience.AppendExperience(experience.GetTotalExperienceForLevel(1) + needed / 4, CountableChangerId::Debug, true);
    RunFor(0.5);
    const auto& bar = InMenu<UIExperienceBar>();
    EXPECT_EQ(bar.Object().GetInChildren<Text>()->GetText(), "1");
    EXPECT_NEAR(bar.CurrentValue() / bar.MaxValue(), 0.25, 0.01);
}

TEST_F(MainPageTest, RewardsFlyInAfterARunAndTheCounterWaitsForThem) {
    Do("race Desert");
    Counter(Money).Append(70);
    Counter(Money).Append(100);
    const Ref launcher = World::Get<Scenes>()
                             .ApplicationContainer()
                             .Instantiate<LevelRewardsLauncher>(LevelRewardsLauncher::TemplateName)
                             .Initialize({{Counter(Money), 70, 100}}, {});
    for (const auto [amount, icons] : {std::pair{0.2f, 0}, {2, 1}, {6.25f, 2}, {1000, 25}})
        EXPECT_EQ(launcher->GetResourceIconsCount(amount), icons) << amount;

    Resolve<SceneLoadService>().LoadScene("MainMenu");
    RunUntil([] { return SceneName() == "MainMenu"; }, 5);
    RunFor(2);
    EXPECT_EQ(FlyingIcons(), 10u);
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
    launcher.Initialize({}, {Resolve<EquipmentService>().FindActive(EquipmentType::Weapon)});
    EXPECT_EQ(FlyingIcons(), 6u);
    RunFor(1.5);
    EXPECT_EQ(FlyingIcons(), 0u);
}

}  // namespace
}  // namespace app
