#include "gameplay/enemies/CarEnemy.h"

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/Emitters.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/run/props/NonDestructibleObject.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

class CarEnemyTest : public EnemyTest {
protected:
    /// A solid prop that reaches that far around the point.
    SceneObject& PlaceSolidProp(const Vec3& position, float radius) {
        SceneObject& prop = SceneObject::Create("Prop");
        prop.SetLayer(Layers::Obstacle);
        prop.SetPosition(position);
        prop.Add<SphereCollider>({.Radius = radius, .IsTrigger = true});
        prop.Add<NonDestructibleObject>({});
        SceneContainer().Inject(prop);
        return prop;
    }
};

TEST_F(CarEnemyTest, TheBuggyRamsAParkedCarAndHoldsStillInAPause) {
    const auto& buggy = Spawn<CarEnemy>("Buggy", {25, 0, 5});
    RunFor(1);
    Pause().Pause();
    const Vec3 paused = buggy.Object().Position();
    RunFor(1);
    EXPECT_EQ(buggy.Object().Position(), paused);
    Pause().Continue();
    EXPECT_TRUE(RunUntil([&] { return CarDamage() > 0; }));
}

TEST_F(CarEnemyTest, TheBuggysRamIsHeardAsACrashOfCars) {
    Spawn<CarEnemy>("Buggy", {25, 0, 5});
    ASSERT_TRUE(RunUntil([this] { return CarDamage() > 0; }));
    EXPECT_THAT(SoundsDuring(0.1), testing::Contains("car/crash"));
}

TEST_F(CarEnemyTest, ABuggyBackFromThePoolAfterDyingInAPauseScreechesAsBefore) {
    // Set down heading away from the parked car, it swings round hard to make for it; nothing else drifts.
    const auto loudestScreechOfATurn = [this] {
        auto& buggy = Spawn<CarEnemy>("Buggy", {25, 0, 5});
        buggy.Object().SetRotation(LookRotation(Vec3(25, 0, 5)));
        float loudest = 0;
        for (int frame = 0; frame < 2 * Fps; ++frame) {
            RunFrames(1);
            for (const AudioSource* source : FindAll<AudioSource>()) {
                if (source->IsPlaying() && source->Clip() && source->Clip()->File().stem() == "drift") {
                    loudest = std::max(loudest, source->Options.Volume);
                }
            }
        }
        return std::pair<CarEnemy*, float>(&buggy, loudest);
    };
    const auto [first, screech] = loudestScreechOfATurn();
    EXPECT_GT(screech, 0.3f);
    Pause().Pause();
    RunFrames(2);
    first->KillInstantly(false, DamageDealerType::Player);
    Pause().Continue();
    const auto [again, screechAgain] = loudestScreechOfATurn();
    ASSERT_EQ(again, first) << "the pool gives the same car back";
    EXPECT_GT(screechAgain, 0.3f);
}

TEST_F(CarEnemyTest, TheGunTruckCirclesAParkedCarClockwiseAndShellsIt) {
    // Away from the middle of the world, where an aim taken from the wrong end would still look right.
    Car().Object().SetPosition(Car().Object().Position() + Vec3(20, 0, -15));
    RunFor(0.5);
    Car().Health().Damaged.Subscribe(this, [this] { Car().Health().AppendNormalized(1); });
    int hits = 0;
    Car().Health().Damaged.Subscribe(this, [&] { ++hits; });
    const auto& truck = Spawn<CarEnemy>("GunTruck", {0, 0, 25});
    RunFor(5);

    float turned = 0;
    for (int frame = 0; frame < 10 * Fps; ++frame) {
        const Vec3 before = truck.Object().Position() - Car().Object().Position();
        RunFrames(1);
        const Vec3 fromCar = truck.Object().Position() - Car().Object().Position();
        turned += SignedAngle(before, fromCar, Axis::Up);
        ASSERT_LT(Angle(truck.Object().Find("Turret")->Forward(), -fromCar), 15);
        ASSERT_LT(DistanceToCar(truck), 18);
    }
    EXPECT_GT(turned, 360);
    EXPECT_GE(hits, 6);
}

TEST_F(CarEnemyTest, TheGunTruckLeadsACarDrivingPastSoItsShellsHitItAsTheyHitAParkedOne) {
    int hits = 0;
    Car().Health().Damaged.Subscribe(this, [&] {
        ++hits;
        Car().Health().AppendNormalized(1);
    });
    const float top = GroupOf(PropertyGroupId::Movement).Get<float>(PropertyId::Speed);
    for (const float throttle : {0.f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "throttle " << throttle);
        // Along the open half of the yard, at a steady speed too fast to be circled.
        Car().Object().SetPosition({-50, 0.1f, -30});
        Steer({throttle, 0});
        RunFor(3);
        const Vec3 heading = Car().Movement()->CurrentVelocity();
        ASSERT_NEAR(glm::length(heading), top * throttle, 0.1f * top);

        auto& truck = Spawn<CarEnemy>("GunTruck", {12, 0, 10});
        // Each mark lies where its shell is aimed, and goes when the shell lands.
        std::map<const SceneObject*, Vec3> marks;
        int landed = 0;
        for (int frame = 0; frame < 8 * Fps; ++frame) {
            const int hitsBefore = hits;
            RunFrames(1);
            std::map<const SceneObject*, Vec3> shown;
            for (const ParticleSystem* effect : FindActive<ParticleSystem>()) {
                if (effect->Object().Name().ends_with("ShellWarning"))
                    shown.emplace(&effect->Object(), effect->Object().Position());
            }
            std::string where;
            int landings = 0;
            for (const auto& [mark, aim] : marks) {
                if (shown.contains(mark)) continue;
                ++landings;
                const Vec3 off = ProjectOnPlane(aim - Car().Object().Position(), Axis::Up);
                where += fmt::format(" {:.1f} m from the car, {:+.1f} m along its way;", glm::length(off),
                                     throttle > 0 ? glm::dot(off, Normalized(heading)) : 0.f);
            }
            EXPECT_EQ(hits - hitsBefore, landings) << "shells landed" << where;
            landed += landings;
            marks = std::move(shown);
        }
        EXPECT_GE(landed, 6);
        truck.KillInstantly(false, DamageDealerType::Spawner);
        Steer({});
        RunFor(3);
    }
    Car().Health().Damaged.Unsubscribe(this);
}

TEST_F(CarEnemyTest, EachCarKeepsItsDistanceFromAParkedCarAndHurtsItAtItsPace) {
    const struct {
        const char* Name;
        PropertyGroupId Weapon;
        int PerVolley;
        /// The buggy runs into the car and away again; the truck circles out of reach of a ram.
        float Nearest, Farthest;
    } kinds[] = {{"Buggy", PropertyGroupId::BumperDamage, 1, 0, 3.5f},
                 {"GunTruck", PropertyGroupId::JustAGun, 3, 6, 11}};
    std::vector<std::pair<double, float>> hits;
    Car().Health().Damaged.Subscribe(this, [&](float damage) {
        hits.emplace_back(Time::Now(), damage);
        Car().Health().AppendNormalized(1);
    });
    for (const auto& [name, weapon, perVolley, nearest, farthest] : kinds) {
        SCOPED_TRACE(name);
        auto& car = Spawn<CarEnemy>(name, {0, 0, 25}, 2);
        const PropertyGroup& gun = car.GetEntity().GetPropertyGroup(weapon);
        RunFor(5);
        hits.clear();
        float closest = 100;
        float furthest = 0;
        float fastest = 0;
        for (int frame = 0; frame < 16 * Fps; ++frame) {
            RunFrames(1);
            closest = std::min(closest, DistanceToCar(car));
            furthest = std::max(furthest, DistanceToCar(car));
            fastest = std::max(fastest, car.MovementCore().CurrentSpeed());
        }
        const float speed = car.GetEntity().GetPropertyGroup(PropertyGroupId::Movement).Get<float>(PropertyId::Speed);
        EXPECT_THAT(fastest, testing::FloatNear(speed, 0.1f * speed));
        EXPECT_GE(closest, nearest);
        EXPECT_LE(closest, farthest);
        if (nearest > 0) EXPECT_LE(furthest, farthest);

        // Hits less than a second apart belong to one volley.
        std::vector<std::vector<double>> volleys;
        for (const auto& [time, damage] : hits) {
            EXPECT_NEAR(damage, gun.Get<float>(PropertyId::Damage), 1e-3);
            if (volleys.empty() || time - volleys.back().back() > 1) volleys.emplace_back();
            volleys.back().push_back(time);
        }
        EXPECT_GE(volleys.size(), 4);
        for (size_t i = 0; i < volleys.size(); ++i) {
            if (i + 1 < volleys.size()) EXPECT_EQ(volleys[i].size(), perVolley) << i;
            if (i > 0) EXPECT_GT(volleys[i].front() - volleys[i - 1].front(), 2.5) << i;
        }
        car.KillInstantly(false, DamageDealerType::Spawner);
    }
    Car().Health().Damaged.Unsubscribe(this);
}

TEST_F(CarEnemyTest, AGunTruckTooNearDrivesAwayFromTheCar) {
    // Beside the car and heading past it, so that only its steering can take it away.
    const auto& truck = Spawn<CarEnemy>("GunTruck", {5, 0, 0});
    for (int frame = 0; frame < Fps; ++frame) {
        RunFrames(1);
        ASSERT_GT(DistanceToCar(truck), 4.95f) << "frame " << frame;
    }
    EXPECT_GT(DistanceToCar(truck), 6.5f);
}

TEST_F(CarEnemyTest, ABuggyAlongsideAParkedCarTurnsInAndRamsIt) {
    // Nearer than a truck would ever come, but not yet touching, and heading past the car.
    Spawn<CarEnemy>("Buggy", {2.5f, 0, -2.6f});
    EXPECT_TRUE(RunUntil([this] { return CarDamage() > 0; }, 1));
}

TEST_F(CarEnemyTest, AGunTruckThatCameTooNearRunsOutOfRangeBeforeItCirclesBack) {
    // Behind the car and to one side, heading past it.
    const auto& truck = Spawn<CarEnemy>("GunTruck", {4, 0, -3.5f});
    float furthest = 0;
    for (int frame = 0; frame < 2 * Fps; ++frame) {
        RunFrames(1);
        furthest = std::max(furthest, DistanceToCar(truck));
    }
    EXPECT_GT(furthest, 10) << "it drives off instead of circling at once";
}

TEST_F(CarEnemyTest, AGunTruckInRangeOfACarRacingPastHoldsItsCourseUnlessTheCarIsTooNear) {
    // Only a slow car is circled; a fast one is let go by until it is out of range, but one too near is driven away
    // from.
    Steer({0, 1});
    RunFor(2);
    const struct {
        float Beside;
        bool DrivesOff;
    } cases[] = {{8, false}, {4, true}};
    for (const auto& [beside, drivesOff] : cases) {
        SCOPED_TRACE(testing::Message() << beside << " m beside the car");
        auto& truck = Spawn<CarEnemy>("GunTruck", {beside, 0, 0});
        const Vec3 start = truck.Object().Position();
        float fastest = 0;
        for (int frame = 0; frame < Fps / 2; ++frame) {
            RunFrames(1);
            fastest = std::max(fastest, truck.MovementCore().CurrentSpeed());
        }
        if (drivesOff) {
            EXPECT_GT(fastest, 1);
            EXPECT_GT(truck.Object().Position().x - start.x, 0.05f) << "it turns away from the car";
        } else {
            EXPECT_LT(fastest, 0.1f);
            EXPECT_GT(DistanceToCar(truck), 10) << "the car got away";
        }
        truck.KillInstantly(false, DamageDealerType::Spawner);
    }
}

TEST_F(CarEnemyTest, AFarGunTruckHeadsForAPointWellBesideTheCar) {
    const auto& truck = Spawn<CarEnemy>("GunTruck", {0, 0, 25});
    ASSERT_TRUE(RunUntil([&] { return DistanceToCar(truck) < 16; }, 8));
    const Vec3 toCar = ProjectOnPlane(Car().Object().Position() - truck.Object().Position(), Axis::Up);
    // It aims a circle's radius off the car along each axis, which at this distance is some 30 degrees off its line.
    EXPECT_GT(Angle(toCar, ProjectOnPlane(truck.Object().Forward(), Axis::Up)), 15);
}

TEST_F(CarEnemyTest, FarGunTrucksComeAtTheCarWideOnEitherSideAsACoinFallsAndNeverHeadOn) {
    // A truck makes for a corner beside the car, a side drawn for each axis. Coming in from behind the car it pulls out
    // to the side drawn across; coming in from the car's left, to the side drawn along.
    constexpr int PerWay = 12;
    const std::array ways{Vec3(0, 0, -25), Vec3(-25, 0, 0)};
    std::vector<CarEnemy*> trucks;
    for (const Vec3& way : ways) {
        SCOPED_TRACE(testing::Message() << "from " << way.x << ", " << way.z);
        int withTheCarOnTheirLeft = 0, withTheCarOnTheirRight = 0;
        for (int i = 0; i < PerWay; ++i) {
            auto& truck = Spawn<CarEnemy>("GunTruck", way);
            truck.Object().SetRotation(LookRotation(-way));
            trucks.push_back(&truck);
            ASSERT_TRUE(RunUntil([&] { return DistanceToCar(truck) < 16; }, 8));
            const Vec3 toCar = ProjectOnPlane(Car().Object().Position() - truck.Object().Position(), Axis::Up);
            const float off = SignedAngle(toCar, ProjectOnPlane(truck.Object().Forward(), Axis::Up), Axis::Up);
            // A circle's radius beside the car, which at this distance is 20 degrees or more off its line.
            if (off > 15) ++withTheCarOnTheirLeft;
            if (off < -15) ++withTheCarOnTheirRight;
            EXPECT_GT(std::abs(off), 15) << "truck " << i << " heads straight at the car";
            // Out of the way but not back in the pool, so that the next one is a new car and not this one again.
            truck.SetPaused(true);
            truck.Object().SetPosition(Vec3(100 + 10 * static_cast<float>(trucks.size()), 0, -100));
        }
        // A fair coin gives fewer than two of either about once in 160 throws of twelve.
        EXPECT_GE(std::min(withTheCarOnTheirLeft, withTheCarOnTheirRight), 2)
            << withTheCarOnTheirLeft << " with the car on their left, " << withTheCarOnTheirRight << " on their right";
    }
    for (CarEnemy* truck : trucks) truck->KillInstantly(false, DamageDealerType::Spawner);
}

TEST_F(CarEnemyTest, ASolidPropBesideItComesBeforeThePlayer) {
    PlaceSolidProp(Car().Object().Position() + Vec3(0, 0, 10), 6);
    const auto& buggy = Spawn<CarEnemy>("Buggy", {0, 0, 12});
    RunFor(1);
    EXPECT_GT(DistanceToCar(buggy), 15);
    EXPECT_LT(Angle(buggy.Object().Forward(), Axis::Forward), 5);
}

TEST_F(CarEnemyTest, AnotherCarBesideItIsSteeredAwayFrom) {
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side);
        auto& other = Spawn<CarEnemy>("Buggy", Vec3(3 * side, 0, 30));
        other.SetPaused(true);
        auto& buggy = Spawn<CarEnemy>("Buggy", Vec3(0, 0, 30));
        RunFrames(3);
        // To the left of the car on its right.
        EXPECT_NEAR(side * buggy.MovementCore().RelativeTargetRotationAngle(), -90, 15);
        for (CarEnemy* car : {&buggy, &other}) car->KillInstantly(false, DamageDealerType::Spawner);
    }
}

TEST_F(CarEnemyTest, ATruckThatDiesInMidVolleyLeavesNoWarningOrExplosionBehind) {
    const auto count = [](std::string_view name) {
        return std::ranges::count_if(FindAll<ParticleSystem>(), [&](const Component* effect) {
            return effect->Object().IsActive() && effect->Object().Name().ends_with(name);
        });
    };
    auto& truck = Spawn<CarEnemy>("GunTruck", {0, 0, 15});
    ASSERT_TRUE(RunUntil([&] { return count("ShellWarning") > 1; }));
    truck.KillInstantly(true, DamageDealerType::Player);
    EXPECT_EQ(count("CarExplosion"), 1);
    RunFor(4);
    EXPECT_EQ(count("ShellWarning") + count("CarExplosion"), 0);
}

TEST_F(CarEnemyTest, AWreckThrowsItsScrapAboutOnTopOfAPlainBlast) {
    auto& buggy = Spawn<CarEnemy>("Buggy", {0, 0, 15});
    RunFor(0.5);
    SceneObject& plain = SceneObject::Create("PlainBlast");
    plain.SetPosition({0, 0, 15});
    auto& plainBlast = plain.Add<ParticleSystem>({.Emitters = emitters::Explosion(Colors::White, 7)});
    buggy.KillInstantly(false, DamageDealerType::Player);
    RunFor(0.2);
    const ParticleSystem* wreck = nullptr;
    for (const ParticleSystem* effect : FindActive<ParticleSystem>()) {
        if (effect->Object().Name().ends_with("CarExplosion")) wreck = effect;
    }
    ASSERT_TRUE(wreck);
    EXPECT_GT(wreck->ParticleCount(), plainBlast.ParticleCount());
}

}  // namespace
}  // namespace app
