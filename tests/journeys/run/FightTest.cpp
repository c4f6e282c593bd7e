/*
 * Puts the car among spawned enemies and checks steering, armament, walls, pausing, and that a
 * fight runs alike at different frame rates and on repetition. Tests start a race, place enemies
 * by their offset from the car, advance the game by frames or seconds and then read positions and
 * hit points. State() flattens the scene into a list of floats, so that the pause and the
 * repetition tests can compare whole moments of a fight.
 */
#include "engine/data/Resources.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/player/guns/BaseGun.h"
#include "gameplay/run/location/Location.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

/// The car among real enemies, on the real grounds.
class FightTest : public EnemyTest {
protected:
    // Names RaceTest's SetUp outright, so any preparation that EnemyTest adds in a SetUp of its
    // own doesn't run for these tests.
    void SetUp() override { RaceTest::SetUp(); }

    // Rebuilds the world before launching, so each frame rate under comparison begins without the
    // remains of the fight before it.
    void Restart(LevelId level = LevelId::DesertTest) {
        RestartWorld();
        Launch();
        StartQuietRace(level);
    }

    /// A spiral of all four kinds of soldier.
    void Surround(int count, int level = 0) {
        // Eight soldiers make one round of the list: three Shamblers, three Runners, a Spitter and
        // a Brute. The ninth starts the list again.
        const char* kinds[] = {"Shambler", "Runner", "Shambler", "Spitter", "Runner", "Shambler", "Runner", "Brute"};
        for (int i = 0; i < count; ++i)
            Spawn(kinds[i % std::size(kinds)], Euler(0, 137.5f * i, 0) * Vec3(0, 0, 8 + 0.2f * i), level);
    }

    /// The places of the car, the enemies and the shots, and everybody's hit points.
    std::vector<float> State() const {
        // Each Health adds four floats and each shot three, so a body or shot that appears or
        // vanishes changes the length, and the states differ even if nothing else moved.
        std::vector<float> state;
        const auto addPlace = [&](const Component& component) {
            const Vec3 place = component.Object().Position();
            state.insert(state.end(), {place.x, place.y, place.z});
        };
        for (const Health* health : FindActive<Health>()) {
            addPlace(*health);
            state.push_back(health->CurrentHealth());
        }
        for (const BaseProjectile* shot : FindActive<BaseProjectile>()) addPlace(*shot);
        return state;
    }
};

TEST_F(FightTest, StickRightDrivesToTheRightOfTheScreen) {
    Restart(LevelId::Desert);
    const Vec3 start = Car().Object().Position();
    Do("stick 1 0");
    RunFor(2);
    const Vec3 way = Car().Object().Position() - start;
    // The sideways part must exceed 0.7 of the distance covered, which allows about 45 degrees off
    // the screen's right: of 10 units travelled, more than 7 must go that way.
    EXPECT_GT(glm::dot(way, Resolve<CommonCamera>().Main().Object().Right()), 0.7f * glm::length(way));
    EXPECT_GT(glm::length(way), 5);
}

TEST_F(FightTest, TheEquippedItemBringsItsGunAndNoOther) {
    const std::pair<EquipmentId, PropertyGroupId> weapons[] = {
        {EquipmentId::WeaponJustAGun, PropertyGroupId::JustAGun},
        {EquipmentId::WeaponShotgun, PropertyGroupId::Shotgun},
        {EquipmentId::WeaponElectric, PropertyGroupId::ElectricGun},
        {EquipmentId::WeaponFlamethrower, PropertyGroupId::Flamethrower}};
    // A set keeps equal pointers once, so it reaches the number of weapons only if no two of them
    // show the same turret model.
    std::set<const Model*> turrets;
    for (const auto& [item, group] : weapons) {
        Equip(item);
        StartQuietRace();
        std::vector<PropertyGroupId> armed;
        for (const BaseGun* gun : FindActive<BaseGun>()) {
            if (gun->CanActivate()) armed.push_back(gun->Id());
        }
        EXPECT_THAT(armed, testing::ElementsAre(group));
        turrets.insert(&FindActive<BaseGunView>().at(0)->Object().GetInChildren<ModelInstance>()->Source());
    }
    EXPECT_EQ(turrets.size(), std::size(weapons));
}

TEST_F(FightTest, AHordeOfSoldiersAndCarsPressesNobodyThroughTheWallsOrTheGround) {
    for (const LevelId level : {LevelId::Desert, LevelId::Winter3, LevelId::BrokenTown, LevelId::City}) {
        SCOPED_TRACE(EnumName(level));
        StartQuietRace(level);
        Disarm();
        Car().Health().AppendBlocks(1'000'000);
        // The point asked for lies far outside on every axis, so the nearest spawn point is the
        // one towards the corner with the largest x and z. The later checks therefore look at
        // those two walls only.
        const Vec3 corner = Race().Location().GetClosestSpawnPoint(Vec3(1000));
        Car().Object().SetPosition(corner);
        Do("stick 1 1");
        RunFor(3);
        // Touching one wall at least, with its middle a car's width or less from both.
        const Vec3 wall = Car().Object().Position() + Vec3(2.5f);

        // Waves that are wanted beyond the walls all come up along the last line inside, on top of one another.
        for (int i = 0; i < 100; ++i) {
            const Vec3 car = Car().Object().Position();
            const Vec3 wanted = car + Euler(0, 137.5f * i, 0) * Vec3(0, 0, 14);
            // The order of the tests matters: 50 divides by 25, 10 and 5, and becomes a GunTruck
            // because that is asked first. The hundred come out as 4 trucks, 8 Buggies, 8 Brutes
            // and 80 Runners.
            const char* kind = i % 25 == 0 ? "GunTruck" : i % 10 == 0 ? "Buggy" : i % 5 == 0 ? "Brute" : "Runner";
            Spawn<BaseEnemy>(kind, Race().Location().GetClosestSpawnPoint(wanted) - car, 30);
            if (i % 4 == 0) RunFrames(1);
        }
        // The maximum is taken per axis, so x and z may come from different bodies. It is updated
        // every frame, so a body that slips through a wall and comes back is still caught.
        Vec3 farthest(0);
        float lowestCar = 0;
        for (const char* stick : {"stick 0 0", "stick 1 0", "stick -1 1", "stick 1 1"}) {
            Do(stick);
            for (int frame = 0; frame < 2 * Fps; ++frame) {
                RunFrames(1);
                for (const Health* body : FindActive<Health>())
                    farthest = glm::max(farthest, body->Object().Position());
                lowestCar = std::min(lowestCar, Car().Object().Position().y);
            }
        }
        Do("stick 0 0");
        EXPECT_LT(farthest.x, wall.x);
        EXPECT_LT(farthest.z, wall.z);
        EXPECT_GT(lowestCar, -0.3f);
        for (const Health* body : FindActive<Health>()) EXPECT_GT(body->Object().Position().y, -1);
    }
}

TEST_F(FightTest, ThePauseButtonFreezesTheFightAndClosingItGoesOn) {
    StartQuietRace();
    Car().Health().AppendBlocks(1'000'000);
    Surround(40, 10);
    Spawn<BaseEnemy>("GunTruck", {0, 0, -20}, 10);
    Do("stick 0.5 0.5");
    RunFor(3);
    Do("stick 0 0");
    // The pause has to catch at least one shot in flight, or the frozen state would say nothing
    // about projectiles.
    ASSERT_TRUE(RunUntil([] { return !FindActive<BaseProjectile>().empty(); }));
    Tap("hud/pause");
    ASSERT_TRUE(RunUntil([this] { return IsPaused(); }));
    RunFrames(2);

    const std::vector frozen = State();
    const float speed = Car().Movement()->CurrentSpeed();
    const int blocks = Car().Health().AttackBlocksRemaining();
    RunFor(6);
    // Pointwise also demands equal lengths, so a shot fired or an enemy lost during the pause
    // fails here too.
    EXPECT_THAT(State(), testing::Pointwise(testing::FloatNear(0.001f), frozen));
    EXPECT_EQ(Car().Movement()->CurrentSpeed(), speed);
    EXPECT_EQ(Car().Health().AttackBlocksRemaining(), blocks);

    Tap("PauseDialog/close");
    RunFor(6);
    EXPECT_NE(State(), frozen);
    EXPECT_LT(Car().Health().AttackBlocksRemaining(), blocks);
}

TEST_F(FightTest, AStandingCarIsWornDownAlikeAtEveryFrameRate) {
    std::vector<double> lifetimes;
    for (const int fps : {60, 30, 120}) {
        Fps = fps;
        Restart();
        Disarm();
        Surround(8);
        const double start = Time::Now();
        ASSERT_TRUE(RunUntil([this] { return Car().IsDead(); }, 120)) << fps;
        lifetimes.push_back(Time::Now() - start);
    }
    // The first lifetime, at 60 frames per second, is the measure: if it were 20 seconds, the
    // other two could lie between 15 and 25.
    EXPECT_THAT(lifetimes, testing::Each(testing::DoubleNear(lifetimes.front(), 0.25 * lifetimes.front())));
}

TEST_F(FightTest, ASeedPlaysTheSameWhetherItIsDrawnOrNot) {
    const auto play = [this](bool isDrawn) {
        Relaunch();
        StartRace(LevelId::Desert);
        for (int leg = 0; leg < 3; ++leg) {
            Do("autoplay 8");
            if (isDrawn) Do("shot " + (DataDir() / "frame.png").string());
        }
        return State();
    };
    // Both of the runs that are compared start from saves.
    play(false);
    const std::vector undrawn = play(false);
    // A single body gives four floats. More than four shows that there was something besides it to
    // compare, so the equality below isn't an empty one.
    EXPECT_GT(undrawn.size(), 4u);
    EXPECT_EQ(play(true), undrawn);
}

}  // namespace
}  // namespace app
