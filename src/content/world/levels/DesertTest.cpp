/*
 * Builds a fixed test yard from the desert design, as a square of five by five tiles. Each tile is
 * designed on its own Site, finished into a plan and built under the root at its place. One inner
 * tile gets a hand-placed playground, and the outer ring gets walls and outskirts. Spawn points
 * cover the yard except for the playground.
 */
#include "content/world/Props.h"
#include "content/world/levels/Levels.h"
#include "gameplay/run/location/DefaultLocation.h"

namespace content {

namespace {

// The walls stand three times ChunkReach from the centre, so this has to match that distance.
constexpr float YardReach = 60;
constexpr float SpawnHeight = 0.1f;
/// The ground goes on for a tile beyond the walls.
constexpr int TilesFromCentre = 2;
/// The props stand in one corner, and the rest of the yard is open.
const glm::ivec2 PlaygroundTile{-1, 1};

void FurnishPlayground(Site& site) {
    site.Ramp({{-12, -4}});
    site.SpeedStrip({{12, 8}});
    site.Solid("desert/boulder", {{-8, -12}});
    site.Solid("scenery/wreck", {{9, -12}, 130});
    site.Prop(Props::Barrel, Circle({-5, 13}, 0.9f, 3));
    site.Prop(Props::Crate, Row({5, 13}, {6.6f, 13.4f}, 2, 15));
    site.Prop(Props::Cactus, Row({-3, 0}, {3, 3}, 2));
    site.Prop(Props::Tyres, {{-15, -5}});
    site.Prop(Props::Fence, Row({13, -5}, {16, -5}, 2));
}

void FurnishBorder(Site& site, const LevelDesign& desert, glm::ivec2 tile) {
    // Points from a border tile to its edge facing the yard: tile (2, 0) gives x = -ChunkReach. A
    // corner tile passes neither check below and gets no wall.
    const Vec2 inwards = -glm::sign(Vec2(tile)) * ChunkReach;
    if (std::abs(tile.y) < TilesFromCentre)
        AddWall(site, desert.Wall, {inwards.x, -ChunkReach}, {inwards.x, ChunkReach});
    if (std::abs(tile.x) < TilesFromCentre)
        AddWall(site, desert.Wall, {-ChunkReach, inwards.y}, {ChunkReach, inwards.y});
    desert.FillOutskirts(site, Area{Vec2(-ChunkReach), Vec2(ChunkReach)}.Shrunk(1), tile.y == -TilesFromCentre);
}

PositionsContainer SpawnPoints() {
    // Steps of 4 from -56 to 56 make 29 positions on each axis, 4 m short of the walls.
    constexpr float Step = 4, Reach = YardReach - 4;
    PositionsContainer points;
    for (float z = -Reach; z <= Reach; z += Step) {
        for (float x = -Reach; x <= Reach; x += Step) {
            // The larger of the two distances is compared, so the part left out is a square around
            // the playground's centre.
            const Vec2 offset = glm::abs(Vec2(x, z) - Vec2(PlaygroundTile) * (2 * ChunkReach));
            if (std::max(offset.x, offset.y) > SolidReach) points.Positions.emplace_back(x, SpawnHeight, z);
        }
    }
    return points;
}

}  // namespace

void BuildDesertTest(SceneObject& root) {
    const LevelDesign desert = DesertDesign();
    AddArena(root, {Vec2(-YardReach), Vec2(YardReach)}, desert.Light);
    uint64_t seed = 0;
    for (int z = -TilesFromCentre; z <= TilesFromCentre; ++z) {
        for (int x = -TilesFromCentre; x <= TilesFromCentre; ++x) {
            // Seeds run from 1 to 25 in a fixed order, so tiles differ from each other but come
            // out the same on every run.
            Site site(ChunkReach, ++seed);
            desert.PaintGround(site);
            if (glm::ivec2(x, z) == PlaygroundTile) FurnishPlayground(site);
            if (std::max(std::abs(x), std::abs(z)) == TilesFromCentre) FurnishBorder(site, desert, {x, z});
            // Has to follow the furnishing, so that litter keeps clear of it.
            desert.StrewLitter(site);
            BuildSite(root.AddChild("Tile", Vec3(x, 0, z) * (2 * ChunkReach)),
                      std::make_shared<const SitePlan>(site.Finish(desert.Light)));
        }
    }
    root.Add<DefaultLocation>({.PlayerInitialPoints = {{0, SpawnHeight, 0}},
                               .DefaultSpawnPos = SpawnPoints(),
                               .BossSpawnPos = {{{0, 0, -36}, {0, 0, 36}}}});
}

}  // namespace content
