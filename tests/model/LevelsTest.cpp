/*
 * Checks level records, quests, unit placement and the parsing of wave plans against a launched
 * game. The fixture launches before each test, so a test that plants or removes a save first
 * restarts the world, changes the file and launches again. Persistence is checked by relaunching
 * and reading the services anew. Other tests parse JSON directly and look at the resulting object
 * or at the error thrown.
 */
#include "ModelTest.h"
#include "engine/data/Resources.h"
#include "kit/data/IDataService.h"
#include "model/counters/CountService.h"
#include "model/levels/LevelController.h"
#include "model/levels/LevelsModelContainer.h"
#include "model/quests/QuestsService.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelsTest : public ModelTest {
protected:
    void SetUp() override { Launch(); }

    float Amount(CountableItemId id) { return Resolve<CountService>().Get(id).Amount(); }
    // The quest is looked up on each call, so the helper also works after a relaunch, when a
    // reference taken earlier should no longer be used. An index past the end throws.
    Quest& DesertQuest(size_t index) {
        return *Resolve<QuestsService>().GetSortedQuestsForScene(LevelId::Desert).at(index);
    }
};

TEST_F(LevelsTest, OnlyTheFirstLaunchGrantsFuel) {
    EXPECT_THAT(Look().Get<std::vector<std::string>>("unlocked"), ElementsAre("Desert"));
    EXPECT_EQ(Amount(CountableItemId::Fuel), 30);

    // Spending 28 of the 30 granted leaves 2, an amount that a repeated grant would visibly
    // change.
    Resolve<CountService>().Get(CountableItemId::Fuel).TrySpendResource(28);
    // The restarts come at once, a second later and with the clock an hour back; none may grant or
    // refill fuel.
    for (const double secondsLater : {0., 1., -3600.}) {
        Relaunch(secondsLater);
        EXPECT_EQ(Amount(CountableItemId::Fuel), 2) << secondsLater;
    }
    EXPECT_FALSE(Resolve<LevelController>().Get(LevelId::Desert).IsEnoughResourcesForStart(Resolve<CountService>()));
}

TEST_F(LevelsTest, LostRecordsDoNotLockThePlayerOut) {
    RunFor(3);
    RestartWorld(60);
    // remove returns false when there was no file, so the assertion also proves that the earlier
    // run had saved its records.
    ASSERT_TRUE(std::filesystem::remove(DataDir() / "Data/Models/LevelsModelContainer.mvd"));
    Launch();
    EXPECT_TRUE(Records().IsLevelUnlocked(LevelId::Desert));
}

TEST_F(LevelsTest, RecordsKeepTheBestAcrossRestarts) {
    // The better value comes first, so the later 80 and 0 must not replace 95.5 and 2.
    for (const float time : {95.5f, 80.f}) Records().TryToSaveTimeRecord(LevelId::City, time);
    for (const int wave : {2, 0}) Records().TryToSaveWaveRecord(LevelId::City, wave);
    Records().TryToSaveTimeWithoutBossFight(LevelId::City, 60);
    Records().AppendLaunchesCount(LevelId::City);
    // This level has no record, so the unlock is logged and dropped rather than creating one.
    Records().TryToUnlockLevel(LevelId::DesertTest);
    EXPECT_TRUE(WasLogged("Attempt to save result to non-existent scene."));

    Relaunch();
    EXPECT_FALSE(Records().IsLevelUnlocked(LevelId::DesertTest));
    EXPECT_EQ(Records().Serialize()["_levelsModels"][3].Dump(),
              Json::Parse(R"({"LevelId": 4, "IsLevelUnlocked": false, "TimeRecord": 95.5, "TimeWithoutBossFight": 60.0,
                              "EnemyWaveRecord": 2, "LaunchesCount": 1})")
                  .Dump());
}

TEST_F(LevelsTest, ImpossibleRecordsAreRepairedOrSkipped) {
    LevelsModelContainer records;
    // Of five entries two survive: the unknown level 77, the bare string and the second entry for
    // level 2 are skipped, so that level keeps 3 launches and not 9. The times -4 and 1e19 become
    // 0 while the rest of their records stays.
    records.Deserialize(Json::Parse(R"({"_levelsModels": [
        {"LevelId": 77}, "nonsense", {"LevelId": 2, "IsLevelUnlocked": true, "TimeRecord": -4, "LaunchesCount": 3},
        {"LevelId": 2, "LaunchesCount": 9}, {"LevelId": 4, "TimeRecord": 1e19}]})"));
    ASSERT_EQ(records.LevelsModels().size(), 2u);
    EXPECT_EQ(records.GetTimeRecord(LevelId::City), 0);
    EXPECT_FALSE(records.IsLevelUnlocked(LevelId::City)) << "unless the record says so";

    EXPECT_TRUE(records.IsLevelUnlocked(LevelId::Winter3));
    EXPECT_EQ(records.GetTimeRecord(LevelId::Winter3), 0);
    EXPECT_EQ(records.GetLaunchesCount(LevelId::Winter3), 3);
}

TEST_F(LevelsTest, TheLaunchCountStopsAtItsTop) {
    RestartWorld();
    // This is the largest signed 32-bit value, so one more launch would overflow unless the count
    // stops there.
    WriteSave("LevelsModelContainer", R"({"_levelsModels": [{"LevelId": 4, "LaunchesCount": 2147483647}]})");
    Launch();
    Records().AppendLaunchesCount(LevelId::City);
    EXPECT_EQ(Records().GetLaunchesCount(LevelId::City), 2147483647);
}

TEST_F(LevelsTest, ASavedQuestIsDoneOrPaidOnlyWhenItsRecordSaysSo) {
    // Both numbers are read before the restart, while the launched quests still exist, and then
    // used to build the save.
    const int first = DesertQuest(0).Config().ExecutionOrder, second = DesertQuest(1).Config().ExecutionOrder;
    RestartWorld();
    // The first record lacks IsCompleted and the second lacks IsReceived. A missing flag has to
    // read as false, so being listed among completed quests is not enough to count as done.
    WriteSave("QuestsModelContainer", fmt::format(R"({{"CompletedQuestsModels": [{{"Id": {0}, "LevelId": {2}}},
                                                     {{"Id": {1}, "LevelId": {2}, "IsCompleted": true}}]}})",
                                                  first, second, static_cast<int>(LevelId::Desert)));
    Launch();
    EXPECT_FALSE(DesertQuest(0).IsCompleted());
    EXPECT_FALSE(DesertQuest(0).IsRewardReceived());
    EXPECT_TRUE(DesertQuest(1).IsCompleted());
    EXPECT_FALSE(DesertQuest(1).IsRewardReceived());
}

TEST_F(LevelsTest, AQuestPaysOnceAndStaysCollected) {
    RunFrames(2);
    const UpgradeCondition reward = DesertQuest(0).Config().Reward.front();
    const CountableItemId resource = reward.Resource->Id;
    const float before = Amount(resource);
    int collections = 0;
    QuestsService& quests = Resolve<QuestsService>();
    quests.OnAnyRewardCollected.Subscribe(this, [&] { ++collections; });
    // Completing and collecting are each asked for twice, and the second request must change
    // neither the balance nor the events.
    for (int i = 0; i < 2; ++i) quests.SaveCompletedQuest(DesertQuest(0));
    for (int i = 0; i < 2; ++i) quests.GetReward(DesertQuest(0));
    EXPECT_EQ(collections, 1);
    // No frame runs between collecting and this read of the file, so GetReward itself has to write
    // the balance.
    EXPECT_EQ(SavedBalance(resource), before + reward.Amount) << "a kill right now must not lose the reward";
    const std::string events = AnalyticsText();
    for (const char* name : {"quest_complete", "quest_reward"}) {
        EXPECT_THAT(events,
                    testing::ContainsRegex(fmt::format("{}.*\"{}\"", name, DesertQuest(0).Config().ExecutionOrder)));
        // Equal first and last positions mean a single occurrence. A missing name would also
        // compare equal, which the regex check above rules out.
        EXPECT_EQ(events.find(name), events.rfind(name)) << name << " is reported once";
    }

    Relaunch();
    Resolve<QuestsService>().GetReward(DesertQuest(0));
    EXPECT_EQ(Amount(resource), before + reward.Amount);
    EXPECT_THAT(Resolve<QuestsService>().CompletedQuests(), ElementsAre(&DesertQuest(0)));
    EXPECT_EQ(Resolve<QuestsService>().UncollectedQuests().size(), 11u);
    // Completing adds one entry and collecting adds another, so one quest leaves two records with
    // different IsReceived values. The repeated calls add none.
    EXPECT_EQ(Resolve<IDataService>().Models().Resolve<QuestsModelContainer>().Serialize().Dump(),
              Json::Parse(R"({"CompletedQuestsModels": [
                  {"Id": 1, "LevelId": 1, "IsReceived": false, "IsCompleted": true},
                  {"Id": 1, "LevelId": 1, "IsReceived": true, "IsCompleted": true}]})")
                  .Dump());
}

TEST_F(LevelsTest, ShapesPlaceUnitsAroundTheirObject) {
    SceneObject& centre = SceneObject::Create("Centre");
    centre.SetPositionAndRotation({100, 1, 50}, Euler(0, 90, 0));
    // Offsets are in world axes. On a square of side 20 the queue runs along a perimeter of 80
    // from corner (-10, 10): 0.375 is 30 units, which is 20 across and 10 down, giving (10, 0);
    // 0.75 is 60 units, giving the corner (-10, -10). The object's quarter turn makes its forward
    // direction +x, which is why the last row expects 7 on that axis.
    const struct {
        const char* Shape;
        float Queue;
        Vec3 Offset;
    } cases[] = {
        {R"({"Shape": "LinearInCircle", "Radius": 10})", 0, {0, 0, 10}},
        {R"({"Shape": "LinearInCircle", "Radius": 10})", 0.25f, {10, 0, 0}},
        {R"({"Shape": "LinearInSquare", "SideLength": 20})", 0, {-10, 0, 10}},
        {R"({"Shape": "LinearInSquare", "SideLength": 20})", 0.375f, {10, 0, 0}},
        {R"({"Shape": "LinearInSquare", "SideLength": 20})", 0.75f, {-10, 0, -10}},
        {R"({"Shape": "InFrontOfPlayer", "Radius": 0, "Distance": 7})", 0.5f, {7, 0, 0}},
    };
    for (const auto& [shape, queue, offset] : cases) {
        const Vec3 position = ReadUnitAllocation(Json::Parse(shape))->GetUnitPosition(centre, queue);
        EXPECT_LT(glm::distance(position, centre.Position() + offset), 1e-3f) << shape << " at " << queue;
    }
}

TEST_F(LevelsTest, AMistakeInAPlanNamesItsField) {
    // The members are spliced into an otherwise valid wave, so an error can come only from them.
    // The parsed plan is discarded, as only the throw matters.
    const auto readWave = [](std::string_view members) {
        Json::Parse(
            fmt::format(R"({{"SpawnLimit": 1, "Allocations": {{"Ring": {{"Shape": "RandomInCircle", "Radius": 9}}}},
                                    "Parts": [{{"Waves": [{{"Enemy": "enemies/Shambler", "Duration": 5, {}}}]}}]}})",
                        members))
            .As<GamePlanConfig>();
    };
    // This valid wave has to parse, or the failures below would prove nothing.
    readWave(R"("Amount": 3, "Allocation": "Ring", "Drops": {"Money": 1, "Nothing": 9})");
    // Each row holds one mistake: a value out of range, a reference to an undeclared allocation,
    // an unknown resource or an unknown key. The second string must appear in the error.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"("Amount": 0, "Allocation": "Ring")", "Amount"},
        {R"("Amount": 3, "Allocation": "Ring", "Level": 99)", "Level"},
        {R"("Amount": 3, "Allocation": "Rign")", "Allocation"},
        {R"("Amount": 3, "Allocation": "Ring", "Drops": {"Moeny": 1})", "Moeny"},
        {R"("Amount": 3, "Allocation": "Ring", "Dealy": 1)", "Dealy"},
    };
    for (const auto& [members, field] : mistakes) {
        EXPECT_THAT([&] { readWave(members); }, testing::ThrowsMessage<JsonError>(HasSubstr(field)));
    }
}

}  // namespace
}  // namespace app
