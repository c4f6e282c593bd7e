/*
 * Writes a plan into a level's configuration, starts a real race with it and follows the number of
 * living enemies over time. Play sets everything up and has to come first, as the other helpers
 * read the running race. The tests then let time pass, move or kill enemies, and compare what
 * lives with the counters for kills and ended parts. Units arrive at even steps after their delay,
 * which gives the expected times.
 */
#include "engine/data/Resources.h"
#include "gameplay/run/plan/GameMaster.h"
#include "model/entity/config/EntityLoader.h"
#include "support/RaceTest.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;
using testing::SizeIs;
using Entry = EnemiesSpawnPartConfig::Spawner;

/// Real races with a plan of the test's own, and a car that neither shoots nor gets hurt.
class WavesTest : public RaceTest {
protected:
    // The units share the duration evenly, and each comes at the end of its step: 2 units over 4
    // seconds after a delay of 1 arrive at 3 and 5. A radius of 8 places them on screen, one of 55
    // outside it.
    static Entry Shamblers(int amount, float delay, float duration, float radius = 8) {
        return {.Config = &Resources::Get<EntityConfig>("enemies/Shambler"),
                .Amount = amount,
                .BeforeSpawnDelay = delay,
                .Duration = duration,
                .UnitsAllocationConfig = std::make_shared<LinearInCircleAllocationConfig>(radius)};
    }

    /// A last part that never ends keeps the victory away.
    void Play(std::vector<std::vector<Entry>> parts, int spawnLimit = 100) {
        MakeQuiet(LevelId::DesertTest);
        LevelConfig& level = ConfigOf(LevelId::DesertTest);
        level.NeedToCreateEnemiesOnScene = true;
        // Replaces the whole plan, so none of the level's own parts remain. This must happen
        // before the race starts.
        level.GamePlan = {.SpawnLimit = spawnLimit};
        parts.push_back({Shamblers(1, 10'000, 1)});
        for (auto& entries : parts) {
            auto part = std::make_shared<EnemiesSpawnPartConfig>();
            part->Parts = std::move(entries);
            level.GamePlan.Parts.push_back(part);
        }
        StartRace();
        // With Rams set, only the gun group is switched off, so the bumper can still kill. The
        // flag is read here, so a test has to set it before calling Play.
        if (Rams) {
            GroupOf(PropertyGroupId::JustAGun).Deactivate();
        } else {
            Disarm();
        }
        Car().Health().AppendBlocks(100'000);
    }

    /// Whether the car keeps its bumper's damage.
    bool Rams = false;

    static std::vector<BaseEnemy*> Living() { return FindActive<BaseEnemy>(); }

    /// The seconds from now at which enemies appear.
    std::vector<float> Arrivals(int seconds) {
        std::vector<float> times;
        const size_t before = Living().size();
        for (int frame = 1; frame <= seconds * Fps; ++frame) {
            RunFrames(1);
            // Growing the list fills only the new places with the current time, so two units in
            // one frame give two equal entries. No enemy may die meanwhile: a smaller count would
            // cut times off the list, and one below the start would wrap around.
            times.resize(Living().size() - before, static_cast<float>(frame) / Fps);
        }
        return times;
    }

    static auto At(float time) { return FloatNear(time, 0.15f); }
    GameMaster& Plan() const { return *Race().GameMaster(); }
    float Kills() const { return Counter(CountableItemId::InRaceKills).Amount(); }
    float PartsEnded() const { return Counter(CountableItemId::LocationWave).Amount(); }
};

TEST_F(WavesTest, UnitsComeAtAnEvenRateAndThePartEndsWithTheLast) {
    Play({{Shamblers(5, 5, 10)}});
    // Five units over 10 seconds come every 2 seconds after the delay of 5: at 7, 9, 11, 13 and
    // 15. The last falls one second into the next call, and only then does the part end.
    EXPECT_THAT(Arrivals(14), ElementsAre(At(7), At(9), At(11), At(13)));
    EXPECT_EQ(PartsEnded(), 0);
    EXPECT_THAT(Arrivals(2), ElementsAre(At(1)));
    EXPECT_EQ(PartsEnded(), 1);
}

TEST_F(WavesTest, EachWaveBringsItsUnitsAtItsOwnLevel) {
    Entry later = Shamblers(2, 0, 0.2f);
    later.UnitsLevel = 10;
    Play({{Shamblers(2, 0, 0.2f)}, {later}});
    RunFor(1);
    std::map<int, std::set<float>> healthByLevel;
    for (const BaseEnemy* enemy : Living())
        healthByLevel[enemy->GetEntity().Level()].insert(enemy->GetHealth().MaxHealth());
    // The sets hold distinct values, so a size of 1 means that all units of a level have the same
    // health.
    ASSERT_THAT(healthByLevel, ElementsAre(Pair(0, SizeIs(1)), Pair(10, SizeIs(1))));
    EXPECT_GT(*healthByLevel[10].begin(), *healthByLevel[0].begin());
}

TEST_F(WavesTest, ALongPauseNeitherReleasesNorLosesUnits) {
    Play({{Shamblers(2, 2, 2)}});
    RunFor(1);
    Pause().Pause();
    EXPECT_THAT(Arrivals(10), ElementsAre());
    Pause().Continue();
    // Units were due at 3 and 4 seconds, and one second had passed before the pause, so 2 and 3
    // remain.
    EXPECT_THAT(Arrivals(4), ElementsAre(At(2), At(3)));
}

TEST_F(WavesTest, SpawningResumesWhereItWasSwitchedOff) {
    Play({{Shamblers(2, 0, 4), Shamblers(1, 0, 1), Shamblers(1, 4, 1)}});
    Plan().SetSpawnActive(false);
    EXPECT_THAT(Arrivals(10), ElementsAre());
    Plan().SetSpawnActive(true);
    // The three entries of a part run side by side: the first gives 2 and 4, the second 1 and the
    // third 5.
    EXPECT_THAT(Arrivals(6), ElementsAre(At(1), At(2), At(4), At(5)));
}

TEST_F(WavesTest, TheLimitCountsThoseOnScreenAndSkippedUnitsAreNotMadeUp) {
    Play({{Shamblers(10, 0, 5)}, {Shamblers(6, 1, 1, 55)}}, 3);
    // Units are due every half second. Those of 0.5, 1 and 1.5 fill the limit, and the ones up to
    // 4 are skipped. After the kill only those of 4.5 and 5 are left to come, hence 2.
    RunFor(4.2);
    EXPECT_EQ(Living().size(), 3);
    Plan().KillLivingBaseEnemies(false, DamageDealerType::Spawner);
    RunFor(1.3);
    EXPECT_EQ(Living().size(), 2);
    RunFor(2);
    // All six of the second wave come despite the limit of 3, as they appear off screen: 2 + 6 =
    // 8.
    EXPECT_EQ(Living().size(), 8);
}

TEST_F(WavesTest, AUnitBackFromThePoolFreesOnlyItsOwnPlaceUnderTheLimitWhenItDiesAgain) {
    Play({{Shamblers(20, 0, 10)}}, 3);
    const auto living = [] {
        const std::vector all = Living();
        return std::set(all.begin(), all.end());
    };
    RunFor(1.7);
    const std::set first = living();
    ASSERT_EQ(first.size(), 3);
    Plan().KillLivingBaseEnemies(false, DamageDealerType::Spawner);
    // The units due at 2, 2.5 and 3 take the three freed places.
    RunFor(1.5);
    ASSERT_EQ(living(), first) << "the same three come back";

    // Its death lets one more in, and the limit holds after that.
    Living().front()->KillInstantly(false, DamageDealerType::Player);
    size_t most = 0;
    for (int frame = 0; frame < 3 * Fps; ++frame) {
        RunFrames(1);
        most = std::max(most, Living().size());
    }
    EXPECT_EQ(most, 3) << "on screen at once under a limit of 3";
    // The three removed by the spawner do not count, only the one killed by the player.
    EXPECT_EQ(Kills(), 1);
}

TEST_F(WavesTest, ThoseLeftBehindAreReusedOnceEachAndDieOnce) {
    Play({{Shamblers(3, 0, 0.3f)}, {Shamblers(5, 1, 0.01f, 55)}});
    RunFor(1);
    const std::vector first = Living();
    ASSERT_EQ(first.size(), 3);
    for (BaseEnemy* enemy : first) enemy->Object().SetPosition(enemy->Object().Position() + Vec3(35, 0, 0));
    // The second wave wants five units at about 1.3 seconds. It takes the three left behind and
    // makes two new ones, so 5 live and not 8.
    RunFor(1);
    EXPECT_EQ(Living().size(), 5);
    for (const BaseEnemy* enemy : first) EXPECT_GT(glm::length(enemy->Object().Position()), 48);

    Plan().KillLivingBaseEnemies(false, DamageDealerType::InteractiveObjectBomb);
    EXPECT_TRUE(Living().empty());
    EXPECT_EQ(Kills(), 5);
    EXPECT_EQ(Plan().DiedEnemies().at(0).Count, 5);
}

TEST_F(WavesTest, ThoseThatLeaveTheScreenNoLongerCountAgainstTheLimit) {
    Play({{Shamblers(3, 0, 0.3f)}, {Shamblers(2, 1, 0.01f, 55)}}, 3);
    RunFor(1);
    const std::vector first = Living();
    ASSERT_EQ(first.size(), 3);
    for (BaseEnemy* enemy : {first[0], first[1]})
        enemy->Object().SetPosition(enemy->Object().Position() + Vec3(35, 0, 0));
    // The limit is reached, but only one is on screen: the next wave brings the other two into its ring.
    RunFor(1);
    for (const BaseEnemy* enemy : {first[0], first[1]}) EXPECT_GT(glm::length(enemy->Object().Position()), 48);
}

TEST_F(WavesTest, OneThatComesBackOnScreenIsNoLongerLeftBehind) {
    Play({{Shamblers(1, 0, 0.1f)}, {Shamblers(1, 2, 0.01f, 55)}});
    ASSERT_TRUE(RunUntil([] { return Living().size() == 1; }));
    BaseEnemy& shambler = *Living().front();
    const Vec3 place = shambler.Object().Position();
    shambler.Object().SetPosition(place + Vec3(35, 0, 0));
    // It comes back on screen after half a second, well before the second wave at about 2.1
    // seconds.
    RunFor(0.5);
    shambler.Object().SetPosition(place);
    RunFor(0.5);
    // The next wave makes a new one rather than snatching this one off the screen.
    ASSERT_TRUE(RunUntil([] { return Living().size() == 2; }, 3));
    EXPECT_LT(glm::distance(shambler.Object().Position(), place), 5);
}

TEST_F(WavesTest, AUnitRunDownByTheCarCountsAsAKill) {
    Rams = true;
    Play({{Shamblers(1, 0, 0.1f)}});
    ASSERT_TRUE(RunUntil([] { return Living().size() == 1; }));
    BaseEnemy& shambler = *Living().front();
    Health& health = shambler.GetHealth();
    // Leaves half a point of health, so that the bumper's blow is the one that kills, and the kill
    // is the car's own.
    health.ApplyDamage(health.MaxHealth() - 0.5f, DamageDealerType::Enemy);
    shambler.Object().SetPosition(Car().Object().Position() + Car().Object().Forward() * 8.f);
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([] { return Living().empty(); }, 5));
    EXPECT_EQ(Kills(), 1);
}

TEST_F(WavesTest, StoppingAPartClearsItWithoutCountingKills) {
    Play({{Shamblers(20, 0, 10)}});
    RunFor(1.7);
    Plan().GoToNextPart();
    RunFor(1);
    EXPECT_TRUE(Living().empty());
    EXPECT_EQ(Kills(), 0);
    // Those cleared away, from 0.5, 1 and 1.5 seconds, are listed as dead although they are no
    // kills.
    EXPECT_EQ(Plan().DiedEnemies().at(0).Count, 3);
    EXPECT_EQ(PartsEnded(), 1);
}

TEST_F(WavesTest, APartThatWaitsForTheEndOfAPauseCanBeStoppedToo) {
    Play({{Shamblers(20, 5, 10)}, {Shamblers(20, 0, 10)}});
    Pause().Pause();
    for (int part = 0; part < 2; ++part) {
        // A few frames let the part begin and wait on the pause before it is stopped.
        RunFrames(3);
        Plan().GoToNextPart();
    }
    Pause().Continue();
    // Had the second part survived its stop, it would release a unit every half second in this
    // time.
    RunFor(2);
    EXPECT_EQ(PartsEnded(), 2);
    EXPECT_TRUE(Living().empty());
}

TEST_F(WavesTest, ATemplateThatIsNoEnemyEndsThePlanWithAnError) {
    // Static, because the plan keeps a pointer to it that outlives this function's locals.
    static const EntityConfig spit = ReadEntityConfig(
        Json::Parse(R"({"Groups": {"Template": {"Properties": {"Template": "enemies/Spit"}}}})"), "NoEnemy");
    Entry wrong = Shamblers(1, 0, 0.5f);
    wrong.Config = &spit;
    // The second entry is valid and due at 1.5 and 2 seconds. It must not come either, as the
    // error ends the whole plan.
    Play({{wrong, Shamblers(2, 1, 1)}});
    RunFor(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("is not an enemy")));
    EXPECT_TRUE(Living().empty());
    EXPECT_EQ(PartsEnded(), 0);
}

}  // namespace
}  // namespace app
