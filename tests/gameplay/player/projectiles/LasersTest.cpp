/*
 * Checks two laser guns by watching their projectiles from outside. A test arms the car with a
 * gun, takes the expected sizes and times from that gun's own property group, puts enemies at
 * chosen spots with Watch, and lets the race run. It then compares what stands in the scene, and
 * the recorded Hits, with those values. The cage is measured through snapshots from LookAtCage,
 * the wandering spot through its position frame by frame. The last test sets up a projectile by
 * hand, with the gun's group switched off.
 */
#include "gameplay/player/guns/GunTest.h"
#include "gameplay/player/projectiles/LaserProjectileEvolved.h"
#include "gameplay/player/projectiles/LaserSpots.h"

namespace app {
namespace {

using Id = PropertyGroupId;

/// One look at the cage: how far its rays and its ring stand from its centre, and where its first ray is.
struct CageShot {
    // Taken with the distances, so that the expected radius follows from the real time between two
    // looks and not from the time that was asked for.
    double Time;
    std::vector<float> RayDistances;
    float RingRadius;
    /// In turns about the centre, from the x axis towards the z axis.
    float FirstRayTurn;
};

/// What a laser gun's group says of its shots.
struct LaserValues {
    // Where the cage's ring starts; it shrinks from here to nothing.
    float CastRadius;
    float Life;
    // Seconds between two burns.
    float Tick;
    /// 0 for a cage.
    float Reach;
};

class LasersTest : public GunTest {
protected:
    LaserValues ArmWith(Id gun) {
        Arm(gun);
        const PropertyGroup& group = GroupOf(gun);
        return {group.Get<float>(PropertyId::CastRadius), group.Get<float>(PropertyId::ProjectileActivityDuration),
                group.Get<float>(PropertyId::ProjectilePersistentDamageFrequency),
                group.Get(PropertyId::ProjectileExplosionRadius, 0.f)};
    }

    // Gives nothing while no cage is out or its ring is still hidden, so it can serve both as the
    // condition of a wait and as proof that the cage has gone. With several cages out it looks at
    // the first, which is why the cage test makes the cooldown longer than a cage's life.
    static std::optional<CageShot> LookAtCage() {
        const std::vector<LaserProjectileEvolved*> cages = FindActive<LaserProjectileEvolved>();
        if (cages.empty()) return std::nullopt;
        const SceneObject& cage = cages.front()->Object();
        const SceneObject* ring = cage.Find("Ring");
        if (!ring || !ring->IsActive()) return std::nullopt;
        CageShot shot{Time::Now(), {}, ring->LocalScale().x, 0};
        for (const SceneObject* ray : cage.Children()) {
            // Whatever active child is not the ring counts as a ray, so an extra visible child of
            // the cage would upset the count of eight.
            if (ray == ring || !ray->IsActive()) continue;
            const Vec3 offset = ray->Position() - cage.Position();
            // atan2 gives turns from -0.5 to 0.5: a ray straight along the z axis stands at 0.25.
            // The value jumps at the half turn, so two of them must be compared through fract.
            if (shot.RayDistances.empty()) shot.FirstRayTurn = std::atan2(offset.z, offset.x) / glm::two_pi<float>();
            shot.RayDistances.push_back(glm::length(Vec2(offset.x, offset.z)));
        }
        return shot;
    }
};

TEST_F(LasersTest, EightRaysTurnAndCloseInOnWhereItWasFiredHurtingWhatTheEdgeCrosses) {
    const auto [radius, duration, tick, reach] = ArmWith(Id::LaserEvolution);
    // One cage at a time.
    Tune(Id::LaserEvolution, PropertyId::Cooldown, duration + 1);
    // The edge starts at the full radius and moves inwards, so it meets the two far targets before
    // the near one, four metres from the centre. The fourth target stands close to the starting
    // edge, and its hits take part in the check of the ticks.
    Health& far = Watch({radius - 3, 0, 0});
    Health& farOpposite = Watch({3 - radius, 0, 0});
    Health& near = Watch({0, 0, -4});
    Watch({0, 0, radius - 0.5f});

    std::optional<CageShot> first;
    // Assigning inside the condition keeps the very snapshot that ended the wait, the earliest one
    // with a visible ring.
    ASSERT_TRUE(RunUntil([&] { return (first = LookAtCage()).has_value(); }));
    EXPECT_NEAR(first->RingRadius, radius, 0.3f);
    const Vec3 centre = FindActive<LaserProjectileEvolved>().front()->Object().Position();
    EXPECT_LT(glm::length(Vec2(centre.x, centre.z)), 2) << "around the car, which fired it";

    // The turn is taken as previous minus current, wrapped by fract. From -0.4 to 0.4 that is
    // fract(-0.8) = 0.2, so crossing the half turn does no harm, while a cage turning the other
    // way would give 0.8.
    float previousTurn = first->FirstRayTurn;
    for (int i = 1; i <= 4; ++i) {
        RunFor(duration / 5);
        const std::optional<CageShot> shot = LookAtCage();
        ASSERT_TRUE(shot);
        // The radius falls evenly to zero over the life: with radius 10 and a life of 5 s, a look
        // 1 s after the first expects 8.
        const float expected = radius * (1 - static_cast<float>(shot->Time - first->Time) / duration);
        EXPECT_NEAR(shot->RingRadius, expected, 0.3f) << "after " << i << " fifths";
        ASSERT_EQ(shot->RayDistances.size(), 8);
        for (const float distance : shot->RayDistances) EXPECT_NEAR(distance, shot->RingRadius, 0.01f);
        // A whole turn over its life, so a fifth of one each time.
        EXPECT_NEAR(glm::fract(previousTurn - shot->FirstRayTurn), 0.2f, 0.03f);
        previousTurn = shot->FirstRayTurn;
    }

    // Four fifths of the life have been used in the loop; the last fifth and a small margin must
    // see the cage gone.
    RunFor(duration / 5 + 0.2);
    EXPECT_FALSE(LookAtCage());
    EXPECT_EQ(FindActive<LaserProjectileEvolved>().size(), 0);
    ASSERT_GT(HitsOn(far), 0);
    ASSERT_GT(HitsOn(near), 0);
    // Hits lie in order of time, so the first record of a target is its earliest hit. The target
    // must have been hit, as the result of the search is read at once.
    const auto firstOn = [this](const Health& target) {
        return std::ranges::find(Hits, Ref(target), &Hit::Target)->Time;
    };
    EXPECT_LT(firstOn(far), firstOn(near)) << "from the outside in";
    EXPECT_EQ(firstOn(far), firstOn(farOpposite)) << "all round the edge at once";
    EXPECT_EQ(HitsOn(far), HitsOn(farOpposite));
    // Targets burnt in the same tick share one time and are passed over; any later time must be a
    // tick away from the one before.
    for (size_t i = 1; i < Hits.size(); ++i) {
        if (Hits[i].Time != Hits[i - 1].Time) EXPECT_GT(Hits[i].Time - Hits[i - 1].Time, tick - 0.02) << "one tick";
    }
}

TEST_F(LasersTest, ASpotAppearsOnItsTargetBurnsAsWideAsItShowsThenWandersOffAndGoesBack) {
    const auto [longestStep, life, tick, reach] = ArmWith(Id::Laser);
    const Vec3 aim{0, 0, 8};
    Health& target = Watch(aim);

    ASSERT_TRUE(RunUntil([] { return !FindActive<LaserProjectile>().empty(); }));
    const SceneObject& spot = FindActive<LaserProjectile>().front()->Object();
    EXPECT_LT(glm::distance(spot.Position(), aim), 0.5f) << "on its target";
    // Reach is a radius and the scale a width, hence the factor of two.
    EXPECT_NEAR(spot.Find("Area")->LocalScale().x, 2 * reach, 0.01f);

    // Steps in both directions of the ground.
    Vec2 low(aim.x, aim.z), high = low;
    // Grows a box around the places the spot visits in 60 frames. The second component of low and
    // high is the world's z.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        low = glm::min(low, Vec2(spot.Position().x, spot.Position().z));
        high = glm::max(high, Vec2(spot.Position().x, spot.Position().z));
    }
    EXPECT_GT(high.x - low.x, 0.3f);
    EXPECT_GT(high.y - low.y, 0.3f);
    const std::vector sparks = InUse("guns/LaserSparks");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_NEAR(sparks[0]->WorldScale().x, spot.Find("Area")->WorldScale().x, 0.01f) << "it sparks as wide as it burns";
    // The 60 frames count as one second, so the spot can be at most Speed metres away.
    const float wandered = glm::distance(spot.Position(), aim);
    EXPECT_GT(wandered, 1.5f);
    EXPECT_LT(wandered, GroupOf(Id::Laser).Get<float>(PropertyId::Speed) + 0.1f);
    // One burn in each tick while the target is under it.
    ASSERT_GT(HitsOn(target), 1);
    // Half a tick is added before fmod so that a hit slightly early does not wrap. With a tick of
    // 0.5, a hit 0.49 after the first gives 0.24, close to 0.25; without the shift it would give
    // 0.49, far from 0.
    for (const Hit& hit : Hits) {
        EXPECT_NEAR(std::fmod(hit.Time - Hits.front().Time + tick / 2, tick), tick / 2, 0.02);
    }

    // One second of the life has passed in the 60 frames above.
    RunFor(life - 1 + 0.1);
    EXPECT_TRUE(FindActive<LaserProjectile>().empty());
}

TEST_F(LasersTest, AStandingSpotIsOnItsTargetAtOnceAndStaysThere) {
    Template::Define("StandingSpot", [](SceneObject& root) { root.Add<EvolvedLaserProjectile>({}); });
    Arm(Id::Laser);
    // The group still lends its values to the projectile below, which is the one meant to burn the
    // target.
    GroupOf(Id::Laser).Deactivate();
    const Vec3 aim{10, 0, 10};
    Health& target = Watch(aim);
    SceneObject& muzzle = SceneObject::Create("Muzzle");
    muzzle.SetPosition({0, 1, 0});
    auto& spot = Resolve<ISceneObjectPool>().Get<BaseProjectile>("StandingSpot");
    spot.Object().SetActive(true);
    spot.Setup(aim, spot.ReturnUnder("StandingSpot"), GroupOf(Id::Laser), muzzle, Layers::Enemy,
               DamageDealerType::Player);
    // The first look comes before any time has run, so a spot that had to travel the 14 metres
    // from the muzzle would fail it. The others follow after 0.4 and 0.8 s.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(glm::distance(spot.Object().Position(), aim), 0.01f);
        RunFor(0.4);
    }
    EXPECT_GT(HitsOn(target), 1) << "it burns there";
}

}  // namespace
}  // namespace app
