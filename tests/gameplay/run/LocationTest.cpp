/*
 * Checks how a ChunkLocation fills its grid and which points it gives, using stub chunks that
 * carry little more than a name, a kind and a start point. The constructor fills Chunks, Generate
 * builds a grid from whatever Chunks holds at that moment, and tests may change the list in
 * between. Two further tests cover the constraint filter and the hand-placed DefaultLocation.
 */
#include "engine/di/Container.h"
#include "gameplay/run/location/ChunkLocation.h"
#include "gameplay/run/location/DefaultLocation.h"
#include "support/EngineTest.h"

namespace gameplay {
namespace {

using enum ChunkType;

class LocationTest : public EngineTest {
protected:
    // Mixed comes first and also carries EdgeBottomLeft, and SpareBottomLeft is a second of its
    // kind; the corner cell must still get BottomLeft. The filter test relies on there being ten
    // templates.
    LocationTest() {
        Define("Mixed", EdgeBottomLeft | Common);
        Define("Boss", None, true);
        Define("Vertical", EdgeVertical);
        Define("Horizontal", EdgeHorizontal);
        Define("BottomLeft", EdgeBottomLeft);
        Define("SpareBottomLeft", EdgeBottomLeft);
        Define("BottomRight", EdgeBottomRight);
        Define("TopLeft", EdgeTopLeft);
        Define("TopRight", EdgeTopRight);
        Define("Dummy", DummyOutOfBounds);
    }

    void Define(std::string_view name, ChunkType type, bool canContainBoss = false) {
        // Captures by value, as the builder can run after Define has returned.
        const Template source = Template::Define(name, [=](SceneObject& root) {
            root.Add<Chunk>({type, {}, root.AddChild("Start", {1, 0, 2}), canContainBoss});
        });
        Chunks.push_back({source, type, canContainBoss});
    }

    /// A grid of chunks ten metres wide.
    ChunkLocation& Generate(glm::ivec2 size) {
        // A fresh name for each grid, since one test may generate several.
        const Template source =
            Template::Define(fmt::format("Location{}", _locations++),
                             [this, size](SceneObject& root) { root.Add<ChunkLocation>({Chunks, size, 10}); });
        auto& location = _container.Instantiate<ChunkLocation>(source);
        location.Initialize();
        return location;
    }

    std::vector<ChunkTemplate> Chunks;

private:
    Container _container;
    int _locations = 0;
};

TEST_F(LocationTest, EachCellGetsItsKindOfChunk) {
    std::map<std::pair<int, int>, std::string> names;
    for (const Chunk* chunk : Generate({6, 7}).Object().GetAllInChildren<Chunk>()) {
        const glm::ivec2 index = chunk->Index();
        names[{index.x, index.y}] = chunk->Object().Name();
        // A chunk stands at the middle of its cell: cell (2, 3) at (25, 0, 35).
        EXPECT_EQ(chunk->Object().Position(), Vec3(index.x * 10 + 5, 0, index.y * 10 + 5));
    }
    // Dummies form a border one cell deep, so 6 by 7 becomes 8 by 9, with indices from -1.
    EXPECT_EQ(names.size(), 8u * 9);
    const std::pair<std::pair<int, int>, std::string> expected[] = {
        {{0, 0}, "BottomLeft"}, {{5, 0}, "BottomRight"}, {{0, 6}, "TopLeft"},    {{5, 6}, "TopRight"},
        {{0, 3}, "Vertical"},   {{5, 5}, "Vertical"},    {{2, 0}, "Horizontal"}, {{4, 6}, "Horizontal"},
        {{1, 1}, "Boss"},       {{4, 4}, "Boss"},        {{1, 2}, "Mixed"},      {{-1, -1}, "Dummy"},
        {{6, 3}, "Dummy"},      {{3, 7}, "Dummy"}};
    for (const auto& [cell, name] : expected) EXPECT_EQ(names[cell], name) << cell.first << ", " << cell.second;
}

TEST_F(LocationTest, PointsStayInsideTheRim) {
    ChunkLocation& location = Generate({6, 6});
    // The middle of chunk (2, 2), at 25 and 25, plus the stub's start offset of (1, 0, 2).
    EXPECT_EQ(location.GetPlayerInitialPoint(), Vec3(26, 0, 27));
    // The grid covers 0 to 60; without its edge chunks 10 to 50 remain, and a point outside is
    // pulled to that border. The height asked for is replaced by 0.1.
    EXPECT_EQ(location.GetClosestSpawnPoint({-40, 9, 300}), Vec3(10, 0.1f, 50));
    EXPECT_EQ(location.GetClosestSpawnPoint({12, 9, 33}), Vec3(12, 0.1f, 33));
    for (int i = 0; i < 50; ++i) {
        const Vec3 point = location.GetRandomSpawnPoint();
        // A point already within the border comes back unchanged, which proves that the random one
        // lies inside.
        EXPECT_EQ(location.GetClosestSpawnPoint(point), point);
    }
}

TEST_F(LocationTest, TheBossTakesTheNearestInnerChunkThatIsNotUnderThePlayer) {
    ChunkLocation& location = Generate({8, 8});
    EXPECT_EQ(location.GetClosestBossSpawnPoint({36, 0, 36}), Vec3(45, 0, 45));
    EXPECT_EQ(location.GetClosestBossSpawnPoint({35, 0, 35}), Vec3(25, 0, 25)) << "the earlier of equals";
    // The player is in chunk 2, whose middle is passed over. Chunk 1, with its middle at 15, would
    // be nearer but touches the rim, so the answer is 35.
    EXPECT_EQ(location.GetClosestBossSpawnPoint({21, 0, 21}), Vec3(35, 0, 35)) << "never next to the rim";
}

TEST_F(LocationTest, AMissingKindOrATinyGridIsRefused) {
    // Five cells on one side are too few, though the other side is long enough; six by six is
    // accepted above.
    EXPECT_THROW(Generate({5, 8}), std::runtime_error);
    const auto all = Chunks;
    for (const Template missing : {"Dummy", "TopRight", "Boss"}) {
        // Restores the full list first, so that exactly one kind is missing in each round.
        Chunks = all;
        std::erase_if(Chunks, [&](const ChunkTemplate& chunk) { return chunk.Source == missing; });
        EXPECT_THROW(Generate({6, 6}), std::runtime_error) << missing.Name();
    }
}

TEST_F(LocationTest, AConstraintFiltersOnlyItsOwnSide) {
    const auto left = [this](ConstraintType type, EnvPosition side) {
        // Filters a copy, so each count starts from all ten. Allow and Except split them into 3
        // and 7; a constraint for the top leaves the left side's list whole.
        auto candidates = Chunks;
        ChunkEnvironmentConstraint{type, EnvPosition::Top, EdgeBottomLeft | EdgeVertical}.Filter(candidates, side);
        return candidates.size();
    };
    EXPECT_EQ(left(ConstraintType::Allow, EnvPosition::Top), 3u);
    EXPECT_EQ(left(ConstraintType::Except, EnvPosition::Top), 7u);
    EXPECT_EQ(left(ConstraintType::Allow, EnvPosition::Left), 10u);
}

TEST_F(LocationTest, AHandPlacedOneGivesTheNearestEnemyPointAndTheFarthestBossPoint) {
    // Both ends tie when seen from the origin: of the two nearest the first listed wins, of the
    // two farthest the last.
    const PositionsContainer points{{{5, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {-5, 0, 0}}};
    auto& location = SceneObject::Create("Yard").Add<DefaultLocation>({{}, points, points});
    EXPECT_EQ(location.GetClosestSpawnPoint({}), Vec3(1, 0, 0));
    EXPECT_EQ(location.GetClosestBossSpawnPoint({}), Vec3(-5, 0, 0));
    // The list of player points was left empty.
    EXPECT_ANY_THROW(location.GetPlayerInitialPoint());
}

}  // namespace
}  // namespace gameplay
