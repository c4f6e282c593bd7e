/*
 * Drops pick-ups near the car in a running race, steps game time and compares what follows: how
 * they appear, lie, fly in and pay out. The fixture's helpers reach through the race to its
 * spawner, counters and upgrade groups, so a test reads as drop, run, compare. Configuration comes
 * from shared resources, and tests that need other numbers write them before they start the race.
 * The distance of a drop decides its fate: at 1 or 2 the car soon collects it, while one at 20 or
 * more is left lying, so its looks can be studied. Running times are chosen to fall inside or
 * after a hop, a flight or a spawn interval, and depend on those lengths.
 */
#include "engine/data/Resources.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/run/pickups/InteractiveObjectsDetector.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "gameplay/run/pickups/PickUpView.h"
#include "gameplay/run/plan/GameMaster.h"
#include "kit/audio/AudioService.h"
#include "support/RaceTest.h"

namespace app {
namespace {

class PickUpsTest : public RaceTest {
protected:
    static const InteractiveObjectConfig& Kind(std::string_view name) {
        return Resources::Get<InteractiveObjectConfig>(name);
    }

    // Places the pick-up relative to where the car is at the moment of the call, so a car that
    // moves later changes the distance. The race must have been started, since both the spawner
    // and the car belong to it.
    InteractiveObjectBase& Drop(std::string_view name, float distance = 1) {
        return Race().IOSpawner().SpawnObject(Kind(name), Car().Object().Position() + Axis::Right * distance);
    }

    size_t OnArena() const { return Race().IOSpawner().SpawnedCount(); }
    float Experience() const { return Counter(CountableItemId::InRaceExperience).Amount(); }
    // Appends one level straight to the group, without earning experience or answering a reward
    // dialog.
    void Grant(PropertyGroupId group) { GroupOf(group).AppendLevel(); }
};

TEST_F(PickUpsTest, TheOpeningRingHoldsOneLevelAndWaitsForTheCar) {
    ConfigOf(LevelId::DesertTest).NeedToCreateEnemiesOnScene = false;
    // So long an interval keeps timed pick-ups out of the 1.5 s that the test runs, which leaves
    // the ring alone on the arena.
    ConfigOf(LevelId::DesertTest).InteractiveObjects.SpawnInterval = 1000;
    // Four of the smallest pick-ups make the level, whatever each of them is worth.
    auto& smallest =
        dynamic_cast<InteractiveObjectConfigCountable&>(Resources::Get<InteractiveObjectConfig>("ExperienceSmall"));
    // Both rows ask for 3.5 pick-ups, 3.5 / 1 and 7 / 2, so the count has to be rounded up to
    // four. Changing worth and need together shows that the number follows from their ratio.
    for (const auto [worth, needed] : {std::pair{1.f, 3.5f}, {2.f, 7.f}}) {
        SCOPED_TRACE(worth);
        smallest.Amount = worth;
        Resources::Get<EntityConfig>(PlayerEntityName).UpgradeConditions.front().Amount = needed;
        StartRace();
        RunFor(1.5);

        const auto ring = Race().IOSpawner().SpawnedObjects(Kind("ExperienceSmall"));
        const Vec2 offsets[] = {{0, 3}, {3, 0}, {0, -3}, {-3, 0}};
        // Stops the test on a different count, because the loop below indexes the four offsets by
        // the ring's own size.
        ASSERT_EQ(ring.size(), std::size(offsets));
        for (size_t i = 0; i < ring.size(); ++i) {
            // Order matters as well as place: the ring starts at +z and goes on through +x, -z and
            // -x. Height is left out of the comparison, and after 1.5 s the pick-ups must still
            // lie 3 units from the car.
            const Vec3 offset = ring[i]->Object().Position() - Car().Object().Position();
            EXPECT_LT(glm::distance(Vec2(offset.x, offset.z), offsets[i]), 0.1f) << i;
        }
    }
}

TEST_F(PickUpsTest, PickUpsAppearAtTheLevelsInterval) {
    MakeQuiet(LevelId::DesertTest);
    ConfigOf(LevelId::DesertTest).InteractiveObjects.SpawnInterval = 1;
    StartRace();
    // The interval keeps running while the race is paused, so pick-ups are due at 1, 2 and 3 s.
    // The pause also stops the car from collecting, which would lower the count. Ending at 3.5 s
    // stays half an interval away from the next spawn.
    Pause().Pause();
    RunFor(3.5);
    EXPECT_EQ(OnArena(), 3u);
}

TEST_F(PickUpsTest, AHeapIsCollectedOncePerPickUpAndComesBackFresh) {
    StartQuietRace();
    int collected = 0;
    Car().Object().GetInChildren<InteractiveObjectsDetector>()->IoCollected.Subscribe(this, [&] { ++collected; });
    // The second round drops the same kind after the first heap has been collected and shrunk. Its
    // scale of 1 right after the drop shows that nothing of the earlier flight is left on a
    // pick-up that is used again.
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 25; ++i) EXPECT_EQ(Drop("ExperienceSmall").Object().LocalScale(), Vec3(1));
        RunFor(2);
        EXPECT_EQ(Experience(), 25 * round);
        EXPECT_EQ(collected, 25 * round);
        EXPECT_EQ(OnArena(), 0u);
    }
}

TEST_F(PickUpsTest, APauseHoldsTheFlightAndTheCollecting) {
    StartQuietRace();
    SceneObject& flying = Drop("ExperienceSmall", 2).Object();
    // A quarter of a second is enough for the pick-up to be on its way and shrinking, but not for
    // it to arrive.
    RunFor(0.25);
    Pause().Pause();
    // This one appears during the pause, so it must not even begin its flight and keeps its full
    // size for the whole second.
    SceneObject& lying = Drop("ExperienceSmall").Object();
    RunFrames(1);
    // Read one frame into the pause, so the later comparison covers paused frames alone.
    const Vec3 scale = flying.LocalScale();
    EXPECT_LT(scale.x, 1);
    RunFor(1);
    EXPECT_EQ(flying.LocalScale(), scale);
    EXPECT_EQ(lying.LocalScale(), Vec3(1));

    Pause().Continue();
    // Long enough for the rest of the interrupted flight, too short for the one dropped during the
    // pause. Each is worth 1, so a total of 1 means that a single one has arrived.
    RunFor(0.3);
    EXPECT_EQ(Experience(), 1);
}

TEST_F(PickUpsTest, PassivesWidenTheReachAndMultiplyTheGains) {
    StartQuietRace();
    // At 3.4 it lies just outside the plain reach. It stays there through the first second and is
    // collected after the grants, so a wider reach also applies to what is already on the ground.
    Drop("ExperienceLarge", 3.4f);
    RunFor(1);
    EXPECT_EQ(Experience(), 0);

    for (const auto group : {PropertyGroupId::Magnet, PropertyGroupId::EnrichedFuel, PropertyGroupId::GoldenCard})
        Grant(group);
    // Taken before the coin is dropped, so the difference is what that coin alone has paid. Any
    // multiplier above one passes, as the gain is compared with the amount in the coin's
    // configuration.
    const float money = Counter(CountableItemId::Money).Amount();
    const auto& coin = dynamic_cast<const InteractiveObjectConfigCountable&>(Drop("Money").Config());
    RunFor(1);
    EXPECT_GT(Experience(), 20);
    EXPECT_GT(Counter(CountableItemId::Money).Amount() - money, coin.Amount);
}

TEST_F(PickUpsTest, AMagnetPullsItsKindsWithinItsRadius) {
    StartQuietRace();
    const float radius = static_cast<const InteractiveObjectConfigMagnet&>(Kind("Magnet")).MagnetRadius;
    // Inside the radius by one unit, while the small one is outside it by one. The repair kit is
    // there to be left lying, as a kind that the magnet does not pull.
    Drop("ExperienceMedium", radius - 1);
    Drop("ExperienceSmall", radius + 1);
    Drop("RepairKit", 10);
    Drop("Magnet");
    RunFor(1.2);
    // The medium pick-up alone is worth 5; had the small one come along, the total would be 6. The
    // small one and the repair kit are the two that remain.
    EXPECT_EQ(Experience(), 5);
    EXPECT_EQ(OnArena(), 2u);
}

TEST_F(PickUpsTest, ARepairKitHealsItsShareOfTheMaximumButNoWreck) {
    StartQuietRace();
    Health& health = Car().Health();
    // Losing half leaves room for the whole heal: 50 of 100 plus 30 makes 80, so the maximum does
    // not cut the gain short.
    health.ApplyDamage(health.MaxHealth() / 2, DamageDealerType::Enemy);
    const float before = health.CurrentHealth();
    Drop("RepairKit");
    RunFor(1);
    EXPECT_NEAR(health.CurrentHealth() - before, 0.3f * health.MaxHealth(), 0.01f);

    Drop("RepairKit");
    // The car dies after the drop but before the kit has paid out. The kit must still leave the
    // arena, yet bring no health back to the wreck.
    RunFor(0.1);
    health.Kill(DamageDealerType::Enemy);
    RunFor(1);
    EXPECT_EQ(OnArena(), 0u);
    EXPECT_LE(health.CurrentHealth(), 0);
}

TEST_F(PickUpsTest, ACrystalEarnsExtraLevelsAndItsPlatformComesBack) {
    auto& crystal =
        dynamic_cast<InteractiveObjectConfigEnergyCrystal&>(Resources::Get<InteractiveObjectConfig>("EnergyCrystal"));
    // A range of 1 to 2 gives two possible outcomes, and the test asks to see both of them.
    crystal.MinAbilitiesAmount = 1;
    crystal.MaxAbilitiesAmount = 2;
    // Sums over all groups, because the extra level may go to any of them and the test cares just
    // about how many were earned.
    const auto levels = [this] {
        int sum = 0;
        for (const PropertyGroup& group : Car().CurrentEntity().PropertyGroups()) sum += group.Level();
        return sum;
    };
    // The set drops repeats and sorts, so it must end as exactly 1 and 2. With even and
    // independent draws, twelve crystals would miss one of the two in 2 of 4096 runs.
    std::set<int> amounts;
    for (int i = 0; i < 12; ++i) {
        // Two owned groups are good for two crystals.
        if (i % 2 == 0) {
            StartQuietRace();
            Do("grant Rpg");
        }
        const int before = levels();
        const SceneObject& platform = *Drop("EnergyCrystal").Object().Find("Platform");
        // On odd rounds the race is the same as for the previous crystal, whose platform ended at
        // scale zero. This is where its coming back is checked.
        EXPECT_EQ(platform.LocalScale(), Vec3(1));
        // The reward dialog has to be closed before the race goes on. The levels are compared
        // after that.
        Tap("InRaceExtraRewardDialog/close");
        RunFor(1);
        EXPECT_EQ(platform.LocalScale(), Vec3(0));
        amounts.insert(levels() - before);
    }
    EXPECT_THAT(amounts, testing::ElementsAre(1, 2));
}

TEST_F(PickUpsTest, ABombKillsTheEnemiesOfEveryWaveSoFarWithTheirDrops) {
    PlanOnly(LevelId::DesertTest,
             R"({"SpawnLimit": 20, "Allocations": {"Ring": {"Shape": "LinearInCircle", "Radius": 9}},
        "Parts": [
          {"Waves": [{"Enemy": "enemies/Brute", "Amount": 4, "Duration": 0.2, "Allocation": "Ring", "Drops": {"Money": 1}}]},
          {"Waves": [{"Enemy": "enemies/Brute", "Amount": 1, "Duration": 99, "Allocation": "Ring"}]}]})");
    StartRace();
    // Holds the plan back for a second and then releases it, so the check for zero enemies also
    // covers switching the spawning off.
    Race().GameMaster()->SetSpawnActive(false);
    RunFor(1);
    EXPECT_EQ(Look()["run"].Get<int>("enemies"), 0);
    Race().GameMaster()->SetSpawnActive(true);
    // The counter reaches 1 once the first part is over. Its four enemies are alive then, and the
    // one of the second part, spread over 99 s, has not come yet, so the bomb has to reach enemies
    // of a part that has passed.
    ASSERT_TRUE(RunUntil([this] { return Counter(CountableItemId::LocationWave).Amount() == 1; }));
    ASSERT_EQ(Look()["run"].Get<int>("enemies"), 4);

    Drop("Bomb");
    RunFor(0.5);
    EXPECT_EQ(Look()["run"].Get<int>("enemies"), 0);
    EXPECT_EQ(Counter(CountableItemId::InRaceKills).Amount(), 4);
    // Both waves use the same enemy, so all deaths gather in the first entry.
    EXPECT_EQ(Race().GameMaster()->DiedEnemies().at(0).Count, 4);
    EXPECT_EQ(Race().IOSpawner().SpawnedObjects(Kind("Money")).size(), 4u);
}

TEST_F(PickUpsTest, EveryKindHopsIntoBeingAtFullSizeThenBobsAndTurnsEvenly) {
    // The hop is over in 0.35 s. Bobbing starts at its lowest and takes 1 / 0.7 s to come back to it.
    constexpr double HopEnd = 0.35, Bob = 1 / 0.7;
    StartQuietRace();
    const std::pair<const char*, bool> kindsAndWhetherTheyTurn[] = {
        {"ExperienceSmall", true}, {"ExperienceMedium", true}, {"ExperienceLarge", true},
        {"Money", false},          {"Magnet", false},          {"Bomb", true},
        {"RepairKit", true},       {"EnergyCrystal", true}};
    for (const auto& [kind, turns] : kindsAndWhetherTheyTurn) {
        SCOPED_TRACE(kind);
        // The hop and the bobbing move the child that carries the view, so positions and scales
        // below are read from it, relative to the pick-up's root.
        const SceneObject& view = Drop(kind, 25).Object().GetInChildren<PickUpView>()->Object();
        double age = 0;
        // Advances the race to the given age of the pick-up and reads the height there. Time runs
        // forward only, so calls have to come with ages that do not fall.
        const auto heightAt = [&](double when) {
            RunFor(when - age);
            age = when;
            return view.LocalPosition().y;
        };
        const float small = view.LocalScale().x;
        EXPECT_NEAR(heightAt(0), 0, 0.01f) << "it starts on the ground";
        EXPECT_GT(heightAt(HopEnd / 2), 1.1f) << "at the top of its hop";
        // Called for the time it passes: the full size is read 0.02 s after the hop, when the
        // growing is over.
        heightAt(HopEnd + 0.02);
        const float full = view.LocalScale().x;
        EXPECT_NEAR(full / small, 10, 0.1f) << "it grows from a tenth of its size";

        std::vector<float> heights;
        // Samples from 0.37 s to the end of the first bob, one every sixtieth of a second, about
        // 64 in all. The position of the largest sample therefore gives its time: half a bob is
        // 0.714 s, which is near sample 21.
        for (double when = age; when < Bob; when += 1 / 60.) heights.push_back(heightAt(when));
        const float top = std::ranges::max(heights);
        EXPECT_GT(top, 0.1f);
        EXPECT_NEAR(HopEnd + 0.02 + (std::ranges::max_element(heights) - heights.begin()) / 60., Bob / 2, 0.05)
            << "it is highest half way through a bob";
        EXPECT_LT(heightAt(Bob), top * 0.05f) << "and back at the bottom at its end";
        EXPECT_NEAR(heightAt(Bob * 1.5), top, top * 0.05f);
        EXPECT_EQ(view.LocalScale().x, full);

        const auto turnAt = [&](double when) {
            heightAt(when);
            return glm::degrees(glm::angle(view.LocalRotation()));
        };
        // Initialisers in one declaration run from left to right, and each call moves the age on.
        // This gives three angles 0.1 s apart, and the order must be kept.
        const float first = turnAt(age), second = turnAt(age + 0.1), third = turnAt(age + 0.1);
        if (turns) {
            EXPECT_GT(second - first, 5) << "it turns";
            EXPECT_NEAR(third - second, second - first, 0.5f) << "at a steady rate";
        } else {
            EXPECT_LT(third, 0.1f);
        }
    }
}

TEST_F(PickUpsTest, OnlyThePickUpsWorthADetourTwinkleAndTheyDoForAsLongAsTheyLie) {
    StartQuietRace();
    const std::pair<const char*, bool> kindsAndWhetherTheyTwinkle[] = {
        {"ExperienceSmall", false}, {"Money", false},       {"Magnet", true}, {"Bomb", true},
        {"RepairKit", true},        {"EnergyCrystal", true}};
    std::vector<std::pair<const SceneObject*, bool>> dropped;
    // The loop adds 3 before using it, so the pick-ups lie at 23, 26 and so on up to 38, out of
    // the car's reach and apart from one another.
    float distance = 20;
    for (const auto& [kind, twinkles] : kindsAndWhetherTheyTwinkle)
        dropped.emplace_back(&Drop(kind, distance += 3).Object(), twinkles);
    // Looking after 12 s tells a twinkle that keeps going from one that plays when the pick-up
    // appears and then ends.
    RunFor(12);
    for (const auto& [object, twinkles] : dropped) {
        SCOPED_TRACE(object->Name());
        // Each lies in a glow on the ground, which throbs only under those worth a detour.
        const std::vector<GroundDecal*> marks = object->GetAllInChildren<GroundDecal>();
        EXPECT_EQ(std::ranges::any_of(marks, [](const GroundDecal* mark) { return mark->Look().PulseRate > 0; }),
                  twinkles);
        const SceneObject* twinkle = object->Find("Twinkles");
        // Checks both ways: the effect is present where it is expected and absent elsewhere. The
        // kinds without one are then done.
        ASSERT_EQ(twinkle != nullptr, twinkles);
        if (!twinkle) continue;
        const auto& system = twinkle->Require<ParticleSystem>();
        EXPECT_TRUE(system.IsPlaying());
        EXPECT_GT(system.ParticleCount(), 0u);
    }
}

TEST_F(PickUpsTest, EveryKindCreepsThenRushesIntoTheCarShrinkingAndIsHeardAndSeenThere) {
    StartQuietRace();
    struct Case {
        const char* Kind;
        const char* Sound;
        /// The burst that the car itself shows, if any.
        const char* OnTheCar;
    };
    const Case cases[] = {{"ExperienceSmall", "pickups/experience", "Collectable"},
                          {"Money", "pickups/money", "Collectable"},
                          {"RepairKit", "pickups/repair", "Healing"},
                          {"Magnet", "pickups/magnet", nullptr},
                          {"Bomb", "pickups/bomb", nullptr}};
    auto& audio = Resolve<AudioService>().Player3D();
    const SceneObject& camera = Resolve<CommonCamera>().Main().Object();
    for (const auto& [kind, sound, onTheCar] : cases) {
        SCOPED_TRACE(kind);
        // Lets the previous case die down. Experience and money share a burst on the car, so a
        // lingering one could pass for the next.
        RunFor(1);
        const InteractiveObjectBase& pickUp = Drop(kind, 2);
        const Vec3 car = Car().Object().Position();
        const float reach = glm::distance(pickUp.Object().Position(), car);
        const Vec3 seenFrom = camera.Position();
        // The share of the way that it has come and its size, frame by frame.
        std::vector<std::pair<float, float>> flight;
        // The sound marks the arrival and ends the recording. The limit of 120 frames keeps a
        // pick-up that does not arrive from hanging the test, and the assertion after the loop
        // reports it.
        for (int frame = 0; frame < 120 && !audio.IsAudioDataPlaying(Sound(sound)); ++frame) {
            RunFrames(1);
            const float scale = pickUp.Object().LocalScale().x;
            // Frames before the shrinking starts are left out. The share counts from 0 at the drop
            // to 1 at the car: with a reach of 2 and 1.5 still to go it is 0.25.
            if (scale < 1) flight.emplace_back(1 - glm::distance(pickUp.Object().Position(), car) / reach, scale);
        }
        ASSERT_TRUE(audio.IsAudioDataPlaying(Sound(sound)));
        ASSERT_GE(flight.size(), 6u);
        // The middle frame is half way in time, not in distance, so a flight at constant speed
        // would be near 0.5 and fail.
        const auto [halfWay, halfSize] = flight[flight.size() / 2];
        EXPECT_LT(halfWay, 0.3f) << "it creeps at first";
        EXPECT_GT(halfSize, 0.7f);
        const auto [lastWay, lastSize] = flight.back();
        EXPECT_GT(lastWay, 0.75f) << "and rushes in at the end";
        EXPECT_LT(lastSize, 0.25f);
        if (onTheCar) EXPECT_TRUE(Car().Object().Find(onTheCar)->Require<ParticleSystem>().IsPlaying());
        if (std::string_view(kind) == "Bomb") {
            float shaken = 0;
            for (int frame = 0; frame < 20; ++frame) {
                RunFrames(1);
                // Keeps the largest offset over 20 frames, as a shaking camera may pass close to
                // its old place in any single one.
                shaken = std::max(shaken, glm::distance(camera.Position(), seenFrom));
            }
            EXPECT_GT(shaken, 0.1f) << "the bomb shakes the view";
        }
    }
    // One that comes back from the pool hops into being anew.
    const SceneObject& again = Drop("ExperienceSmall", 25).Object().GetInChildren<PickUpView>()->Object();
    RunFrames(1);
    EXPECT_LT(again.LocalScale().x, 0.5f);
}

TEST_F(PickUpsTest, ATemplateRefusesAnotherKindsConfiguration) {
    StartQuietRace();
    // The message names the configuration that was handed in, Money, rather than the kind of the
    // pick-up that refuses it.
    EXPECT_THAT([&] { Drop("Bomb", 20).Setup(Kind("Money")); },
                testing::ThrowsMessage<std::invalid_argument>("Money is not correct config type"));
}

}  // namespace
}  // namespace app
