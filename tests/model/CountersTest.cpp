/*
 * Takes the game model through launches and relaunches and checks what its counters, first-session
 * record, account levels and fuel recovery do to balances, events and save files. Most tests
 * change a counter or prepare a save, start or restart the model, then compare live amounts with
 * the saved JSON. A prepared save is written before the launch, because loading is where its
 * totals are repaired. The recovery tests add elapsed time: they quit with a known amount of fuel,
 * come back a chosen time later and count the steps credited.
 */
#include "ModelTest.h"
#include "foundation/scenes/SceneLoadService.h"
#include "model/experience/PlayerExperience.h"
#include "model/recovery/RecoverableResourcesController.h"

namespace model {
namespace {

using CountersTest = ModelTest;
using enum CountableItemId;
using testing::ElementsAre;

// Appending 2.5, 3.5 and 4 adds 2, 4 and 4, so 10 is received. Spending 9.7 takes 9, which leaves
// the balance of 1 seen after the relaunch.
TEST_F(CountersTest, AppendsRoundToEvenAndSpendsRoundDown) {
    Launch();
    CountableItem& money = Counter(Money);
    std::vector<float> deltas;
    const auto record = [&](const CountableAmountChangedEventArgs& change) { deltas.push_back(change.Delta); };
    Resolve<CountService>().AnyAppended.Subscribe(this, record);
    Resolve<CountService>().AnySpent.Subscribe(this, record);

    for (const float amount : {2.5f, 3.5f, 4.f}) money.Append(amount);
    // The unrounded price decides what is affordable: 10.5 is refused although it would round down
    // to the 10 at hand.
    EXPECT_FALSE(money.TrySpendResource(10.5f));
    EXPECT_TRUE(money.TrySpendResource(9.7f));
    EXPECT_TRUE(money.TrySpendResource(0)) << "what costs nothing is always affordable";
    money.Append(0);
    for (const float refused : {-1.f, NAN, INFINITY}) {
        EXPECT_THROW(money.Append(refused), std::invalid_argument);
        EXPECT_THROW(money.TrySpendResource(refused), std::invalid_argument);
    }
    // Events carry the amount asked for, not the rounded one. The two zeros are the free spend and
    // the empty append, which also counts towards the saved AppendsAmount of 4, while the refused
    // amounts leave no event at all.
    EXPECT_THAT(deltas, ElementsAre(2.5f, 3.5f, 4.f, 9.7f, 0.f, 0.f));
    EXPECT_EQ(money.InRaceReceived(), 10);
    Resolve<SceneLoadService>().LoadSceneRequestReceived.Raise();
    EXPECT_EQ(money.InRaceReceived(), 0);

    Relaunch();
    EXPECT_EQ(Look()["counters"]["Money"], 1);
    EXPECT_EQ(ReadSave("CountServiceModel")["ItemModels"][1].Dump(),
              R"({"Id":2,"TotalReceived":10.0,"TotalSpent":9.0,"AppendsAmount":4})");
}

// An empty table is refused with the name of a counter it lacks, and an entry for None is refused
// even though its fields are filled in.
TEST_F(CountersTest, TheConfigurationMustListEveryCounter) {
    Launch();
    EXPECT_THAT([] { LoadCountableItems(Json::Parse("{}", "counters.json")); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("InRaceExperience is missing")));
    EXPECT_THAT(
        [] { LoadCountableItems(Json::Parse(R"({"None": {"NameKey": "Item_Money", "Icon": "items/Money"}})")); },
        testing::ThrowsMessage<JsonError>(testing::HasSubstr("None is not an item")));
}

// The reset clears the append count together with the totals: after 4, a reset and 3, the save
// holds 3 received in 1 append, not 7 in 2.
TEST_F(CountersTest, AResetCounterStartsAgainFromNothingAlsoInItsSave) {
    Launch();
    CountableItem& kills = Counter(InRaceKills);
    kills.Append(4);
    kills.ResetCountable();
    EXPECT_EQ(kills.Amount(), 0);
    EXPECT_EQ(kills.InRaceReceived(), 0);
    kills.Append(3);
    EXPECT_EQ(kills.InRaceReceived(), 3);
    Relaunch();
    EXPECT_EQ(ReadSave("CountServiceModel")["ItemModels"][4].Dump(),
              R"({"Id":5,"TotalReceived":3.0,"TotalSpent":0.0,"AppendsAmount":1})");
}

TEST_F(CountersTest, TheFirstSessionIsWrittenOnceAndKept) {
    Launch();
    const std::string first = ReadSave("GameStateModel").Dump();
    EXPECT_THAT(first, testing::MatchesRegex(R"(\{"_firstSession":false,"_firstSessionTicks":[1-9][0-9]+\})"));
    // An hour has passed at this start, so a record written anew would hold other ticks and differ
    // from the first.
    Relaunch(3600);
    EXPECT_EQ(ReadSave("GameStateModel").Dump(), first);
}

// Only the impossible part of a record is replaced: Id 3 keeps its 70 received although -4 spent
// cannot be. Entries that are not objects or carry an unknown Id must not stop the valid records
// after them from loading.
TEST_F(CountersTest, ImpossibleSavedTotalsAreRepairedAndTheRestIsKept) {
    WriteSave("CountServiceModel", R"({"ItemModels":[
        {"Id":2,"TotalReceived":1e300,"TotalSpent":5}, {"Id":3,"TotalReceived":70,"TotalSpent":-4}, "rubbish",
        {"Id":6,"TotalReceived":null}, {"Id":77,"TotalReceived":1}, {"Id":11,"TotalReceived":5,"TotalSpent":2},
        {"Id":12,"TotalReceived":0.5,"TotalSpent":0}, {"Id":7,"TotalReceived":4,"TotalSpent":4}]})");
    Launch();
    EXPECT_EQ(Counter(Money).Amount(), 0);
    EXPECT_EQ(Counter(Gems).Amount(), 70);
    EXPECT_EQ(Counter(Spares).Amount(), 0);
    EXPECT_EQ(Counter(KeyGold).Amount(), 3);
    // A fractional total is possible, so loading must not round it.
    EXPECT_EQ(Counter(KeySilver).Amount(), 0.5f);
    EXPECT_TRUE(WasLogged("impossible TotalReceived"));
    EXPECT_EQ(Counter(WeaponBlueprints).Amount(), 0);
    for (const char* record : {R"({"Id":12)", R"({"Id":7)"})
        EXPECT_FALSE(WasLogged(record)) << "nothing to repair at the lowest totals, nor in a balance spent to nothing";
}

TEST_F(CountersTest, ACounterWhoseTotalsOutgrowWholeFloatsStillCountsEveryAppendAndSpend) {
    // Fuel's spent total had passed its received one, and the repair left both at 2^31, where a float drops a 1 or a
    // 5. Money's totals are past 2^24, where a float starts to drop a 1, and Gems' pass it on their next appends.
    WriteSave("CountServiceModel", R"({"ItemModels":[
        {"Id":4,"TotalReceived":2147483647,"TotalSpent":9007199254740992,"AppendsAmount":3},
        {"Id":2,"TotalReceived":16777600,"TotalSpent":16777300,"AppendsAmount":8},
        {"Id":3,"TotalReceived":16777210,"TotalSpent":16777000,"AppendsAmount":8}]})");
    Launch();
    EXPECT_TRUE(Counter(Money).TrySpendResource(1));
    // Money starts from 300 and has just spent 1, hence 299. The first pair spells out its type
    // because the braced ones after it take theirs from it.
    for (const auto [id, balance] : {std::pair{Fuel, Counter(Fuel).Amount()}, {Money, 299.f}, {Gems, 210.f}}) {
        CountableItem& item = Counter(id);
        EXPECT_EQ(item.Amount(), balance) << EnumName(id);
        // Ten ones and a five less two make 13. Gems start at 16777210 received, so their seventh
        // 1 would be the first that a plain float total loses.
        for (int append = 0; append < 10; ++append) item.Append(1);
        item.Append(5);
        EXPECT_TRUE(item.TrySpendResource(2));
        EXPECT_EQ(item.Amount(), balance + 13) << EnumName(id);
    }
    const float fuel = Counter(Fuel).Amount();
    Relaunch();
    EXPECT_EQ(Counter(Fuel).Amount(), fuel);
    EXPECT_EQ(Counter(Money).Amount(), 312);
    EXPECT_EQ(Counter(Gems).Amount(), 223);
    const Json save = ReadSave("CountServiceModel");
    // Balances survive the relaunch while both totals stay below the limit under which whole steps
    // still register.
    for (const Json& item : save["ItemModels"].Items()) {
        EXPECT_LT(item.Get<float>("TotalReceived"), CountableItem::WholeTotalsUpTo) << item.Dump();
    }
}

TEST_F(CountersTest, AnAccountLevelIsAnnouncedOnceAndTheLastNeedRepeats) {
    Launch();
    const ExperienceData data{{100, 200, 300}};
    PlayerExperience experience(Resolve<CountService>(), data);
    std::vector<int> levels;
    experience.LevelChanged.Subscribe(this, [&] { levels.push_back(experience.CurrentLevel()); });
    std::vector<bool> bounces;
    experience.ViewsUpdate.Subscribe(this, [&](bool bounce) { bounces.push_back(bounce); });
    // The half rounds to 0, so the gains come to 1100. Levels are reached at 100, 300, 600 and,
    // with the last need repeated, 900, which leaves 200 in level 4.
    for (const float amount : {99.f, 0.5f, 1.f, 1000.f})
        experience.AppendExperience(amount, CountableChangerId::None, true);
    experience.UpdateViews(true);
    // The gain of 1000 crosses three levels but raises LevelChanged once, when CurrentLevel
    // already gives the final level.
    EXPECT_THAT(levels, ElementsAre(1, 4));
    EXPECT_EQ(experience.GetTotalExperienceInCurrentLevel(), 200);
    // Only the gain that asks for it makes the bar bounce.
    EXPECT_THAT(bounces, ElementsAre(false, false, false, false, true));
    EXPECT_THROW(experience.AppendExperience(-1, CountableChangerId::None, true), std::invalid_argument);
    for (const char* table : {R"({"NecessaryExpForLevel": [100, 0, 200]})", R"({"NecessaryExpForLevel": [100, -5]})"}) {
        EXPECT_THAT([&] { (void)Json::Parse(table).As<ExperienceData>(); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("every entry must be positive")))
            << table;
    }
}

class RecoveryTest : public ModelTest {
protected:
    const RecoverableResourceConfig& Config() const { return Resolve<RecoverableResourcesContainer>()[Fuel]; }

    /// Quits with that much fuel at the moment of a heartbeat, and starts again later.
    void ComeBack(float fuel, double secondsLater) {
        // The run comes before the reset so that fuel recovered during it cannot add to the
        // requested amount.
        RunFor(2.1);
        Counter(Fuel).ResetCountable();
        Counter(Fuel).Append(fuel);
        Relaunch(secondsLater);
    }
};

TEST_F(RecoveryTest, OfflineTimeIsCreditedUpToTheLimitAndAClockSetBackGivesNothing) {
    Launch();
    // The binding copies the configuration, so its values stay usable across relaunches. Names are
    // bound by position and depend on the order of the fields.
    const auto [item, step, seconds, limit] = Config();
    // An absence of 2.75 periods credits two steps and leaves 0.75 of a period. The next step is
    // then due after a quarter period: the first run stops 2 seconds short of it and the second
    // passes it.
    ComeBack(2, 2.75 * seconds);
    EXPECT_EQ(Counter(Fuel).Amount(), 2 + 2 * step);
    RunFor(0.25 * seconds - 2);
    EXPECT_EQ(Counter(Fuel).Amount(), 2 + 2 * step);
    RunFor(3);
    EXPECT_EQ(Counter(Fuel).Amount(), 2 + 3 * step) << "the offline remainder shortens the first countdown";

    ComeBack(2, 1000 * seconds);
    EXPECT_EQ(Counter(Fuel).Amount(), limit);
    // Fuel above the limit is neither topped up nor cut back to it.
    ComeBack(limit + 5, 1000 * seconds);
    EXPECT_EQ(Counter(Fuel).Amount(), limit + 5);
    ComeBack(2, -10.5 * seconds);
    EXPECT_EQ(Counter(Fuel).Amount(), 2);
    EXPECT_THAT(ReadSave("TimerModel").Dump(), testing::MatchesRegex(R"(\{"_exitTime":[0-9]+,"_enterTime":[0-9]+\})"));
}

TEST_F(RecoveryTest, QuittingBeforeTheFirstHeartbeatDoesNotCreditTheSameTimeAgain) {
    Launch();
    const auto [item, step, seconds, limit] = Config();
    ComeBack(2, 2.25 * seconds);
    // Each visit lasts half a second. If quitting so early left the old exit time in the save,
    // every start would credit the two steps again.
    for (int start = 0; start < 3; ++start) {
        RunFor(0.5);
        Relaunch(1);
        EXPECT_EQ(Counter(Fuel).Amount(), 2 + 2 * step);
    }
    Relaunch(1.25 * seconds);
    EXPECT_EQ(Counter(Fuel).Amount(), 2 + 3 * step) << "the time after so short a visit still counts";
}

TEST_F(RecoveryTest, CountdownsFollowSpendingFillingAndTheMenu) {
    Launch();
    RunFrames(3);
    auto& recovery = Resolve<RecoverableResourcesController>();
    std::vector<float> countdowns;
    // Starts record their seconds and cancellations record 0, so a single list shows the order of
    // both.
    recovery.RecoveringStarted.Subscribe(this, [&](CountableItemId, float seconds) { countdowns.push_back(seconds); });
    recovery.RecoveringCanceled.Subscribe(this, [&] { countdowns.push_back(0); });
    const auto enterMenu = [this] {
        Resolve<SceneLoadService>().SceneLoaded.Raise("MainMenu");
        RunFrames(3);
    };

    Counter(Fuel).Append(Config().RecoverLimitAmount);
    enterMenu();
    EXPECT_THAT(countdowns, ElementsAre(0));
    // Emptying the full tank starts a countdown, and entering the menu announces one again, while
    // entering it with a full tank added nothing to the list.
    Counter(Fuel).TrySpendResource(Counter(Fuel).Amount());
    RunFrames(2);
    enterMenu();
    EXPECT_THAT(countdowns, ElementsAre(0, Config().RecoverTime, Config().RecoverTime));

    // The saved exit time must move on while the game runs, without a quit.
    const auto exitTime = ReadSave("TimerModel").Get<int64_t>("_exitTime");
    RunFor(5);
    EXPECT_GT(ReadSave("TimerModel").Get<int64_t>("_exitTime"), exitTime);
}

}  // namespace
}  // namespace model
