/*
 * Checks the arenas of four levels in two ways: by measuring the gaps around their solid props and
 * ramps, and by driving the car into two opposite corners. The fixture starts a quiet race on the
 * level given as parameter, and both tests then query that race's location.
 */
#include "gameplay/run/location/ChunkLocation.h"
#include "gameplay/run/props/NonDestructibleObject.h"
#include "support/RaceTest.h"

namespace app {
namespace {

class ArenasTest : public RaceTest, public testing::WithParamInterface<LevelId> {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        StartQuietRace(GetParam());
    }

    template <class T>
    std::vector<T*> All() const {
        return Race().Location().Object().GetAllInChildren<T>();
    }

    /// The solid props' posts and the ramps.
    std::vector<const Collider*> Blockers() const {
        std::vector<const Collider*> blockers;
        for (const Collider* collider : All<Collider>()) {
            const bool isSolidProp = collider->Object().Get<NonDestructibleObject>() && !collider->IsTrigger();
            if (isSolidProp || dynamic_cast<const RampCollider*>(collider)) blockers.push_back(collider);
        }
        return blockers;
    }
};

/// The gap on the ground between a point and the box around a collider, along the axis where it is widest.
float Gap(const Collider& collider, const Vec3& point) {
    // A centre 10 away in x and 3 in z with half-sizes of 2 gives 8 and 1, so the gap is 8; inside
    // the box both are negative. Height plays no part.
    const Vec3 gap = glm::abs(collider.WorldCentre() - point) - collider.WorldExtents();
    return std::max(gap.x, gap.z);
}

TEST_P(ArenasTest, NothingSolidStandsInABossArenaOnAStartOrCloseEnoughToAnotherToTrapTheCar) {
    constexpr float ArenaReach = 24, CarLength = 4;
    const auto blockers = Blockers();
    ASSERT_GT(blockers.size(), 10u);
    for (const Collider* blocker : blockers) {
        const std::string where = blocker->Object().GetInParent<Chunk>()->Object().Name();
        for (const Chunk* chunk : All<Chunk>()) {
            if (chunk->CanContainBoss()) EXPECT_GE(Gap(*blocker, chunk->Object().Position()), ArenaReach) << where;
            EXPECT_GT(Gap(*blocker, chunk->PlayerInitialPoint()), CarLength * 0.75f) << where;
        }
        for (const Collider* other : blockers) {
            // Colliders of one object belong together, so the gaps between them aren't judged.
            if (&other->Object() == &blocker->Object()) continue;
            // Gap measures to the other's centre, so its half-width comes off too: centres 12
            // apart with half-widths 2 and 3 leave 7.
            EXPECT_GT(Gap(*blocker, other->WorldCentre()) - other->WorldExtents().x, CarLength) << where;
        }
    }
}

TEST_P(ArenasTest, TheWallsHoldTheCarBeyondTheLastSpawnPoints) {
    for (const Vec3& way : {Vec3(1, 0, 1), Vec3(-1, 0, -1)}) {
        // A point this far out makes the corner's outermost spawn point the closest.
        const Vec3 corner = Race().Location().GetClosestSpawnPoint(way * 1000.f);
        Car().Object().SetPosition(corner);
        Steer({way.x, way.z});
        RunFor(4);
        // Multiplying by the direction makes outward positive at both corners: from -50 to -53
        // gives 3.
        const Vec3 beyond = (Car().Object().Position() - corner) * way;
        for (const float distance : {beyond.x, beyond.z})
            EXPECT_THAT(distance, testing::AllOf(testing::Gt(1), testing::Lt(5)));
        EXPECT_NEAR(Car().Object().Position().y, 0, 0.15f);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ArenasTest,
                         testing::Values(LevelId::Desert, LevelId::Winter3, LevelId::BrokenTown, LevelId::City),
                         [](const auto& level) { return EnumName(level.param); });

}  // namespace
}  // namespace app
