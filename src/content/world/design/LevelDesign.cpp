/*
 * Turns a LevelDesign into templates: one for each kind of chunk and one for the location that
 * holds them. DefineChunkLocation feeds the design's furnishing functions and the border layouts
 * below into a ChunkSet, which wraps each in a builder that runs when a chunk is created. The
 * first copy works out a SitePlan and later ones share it for as long as something still holds it.
 * The walls drawn by the border chunks and the unseen blocks of AddArena are placed separately, so
 * both must agree on WallReach.
 */
#include "content/world/design/LevelDesign.h"

#include "engine/physics/Collider.h"
#include "engine/render/SceneLighting.h"
#include "gameplay/Layers.h"
#include "gameplay/run/location/ChunkLocation.h"

namespace content {

namespace {

constexpr int GridSize = 7;
constexpr float ChunkEdge = 2 * ChunkReach;
// Both variants are furnished by the same function and differ only through the seed that follows
// from their number.
constexpr int EdgeVariants = 2;
const Vec3 StartPoint{0, ChunkLocation::HeightIndentToSpawn, -14.5f};
/// The scenery behind a wall begins here.
constexpr float OutskirtsReach = WallReach - 1;
/// How deep the strip is, beyond the arena's bottom wall, where everything is low.
constexpr float LowStrip = 8;

/// Collects the chunk templates of one level.
class ChunkSet {
public:
    explicit ChunkSet(const LevelDesign& design) : _design(design) {}

    void Add(ChunkType type, bool canContainBoss, std::function<void(Site&)> furnish) {
        // The number is part of the template's name and also seeds the site, so inserting or
        // reordering chunks changes the look of those that come after.
        const size_t number = Templates.size();
        // The plan is made for a run's first copy, and goes with its last.
        auto build = [design = _design, type, canContainBoss, furnish = std::move(furnish), number,
                      shared = std::weak_ptr<const SitePlan>()](SceneObject& root) mutable {
            // Only a weak pointer is kept here; the parts made by BuildSite hold the plan. A plan
            // made anew after the last copy is gone has the same seed, and so comes out alike.
            auto plan = shared.lock();
            if (!plan) {
                Site site(ChunkReach, number + 1);
                // The ground comes first, so that whatever `furnish` paints lies over it.
                design.PaintGround(site);
                furnish(site);
                shared = plan = std::make_shared<const SitePlan>(site.Finish(design.Light));
            }
            BuildSite(root, plan);
            root.Add<Chunk>({type, {{StartPoint}}, root.AddChild("Player start", StartPoint), canContainBoss});
        };
        Templates.push_back({Template::Define(fmt::format("chunks/{}/{}", _design.Name, number), std::move(build)),
                             type, canContainBoss});
    }

    void AddInner(LevelDesign::Furnish furnish, bool canContainBoss) {
        Add(ChunkType::Common, canContainBoss, [furnish, litter = _design.StrewLitter](Site& site) {
            // Has to come before `furnish`, as strewn things avoid only what is already claimed.
            // Things put at a fixed spot are not checked against it.
            site.Reserve({StartPoint.x, StartPoint.z}, 3.5f);
            furnish(site);
            litter(site);
        });
    }

    void AddBorder(ChunkType type, std::function<void(Site&, const LevelDesign&)> furnish) {
        // The design is copied, because the builder runs long after the caller's design may be
        // gone.
        Add(type, false, [furnish = std::move(furnish), design = _design](Site& site) {
            furnish(site, design);
            design.StrewLitter(site);
        });
    }

    std::vector<ChunkTemplate> Templates;

private:
    const LevelDesign& _design;
};

// The same chunk serves the left and the right side, or the top and the bottom, so it has a wall on both.
void FurnishVerticalEdge(Site& site, const LevelDesign& design) {
    for (const float x : {-WallReach, WallReach}) AddWall(site, design.Wall, {x, -ChunkReach}, {x, ChunkReach});
    design.FillOutskirts(site, {{-OutskirtsReach, -ChunkReach}, {OutskirtsReach, ChunkReach}}, false);
}

void FurnishHorizontalEdge(Site& site, const LevelDesign& design) {
    for (const float z : {-WallReach, WallReach}) AddWall(site, design.Wall, {-ChunkReach, z}, {ChunkReach, z});
    // For the bottom side the arena lies towards +z, so the low strip is the part next to that
    // wall: 5.5 to 13.5, with the rest from -13.5 to 5.5.
    design.FillOutskirts(site, {{-ChunkReach, -OutskirtsReach}, {ChunkReach, OutskirtsReach - LowStrip}}, false);
    design.FillOutskirts(site, {{-ChunkReach, OutskirtsReach - LowStrip}, {ChunkReach, OutskirtsReach}}, true);
}

/// `inwards` has the signs of the way to the arena.
void FurnishCorner(Site& site, const LevelDesign& design, Vec2 inwards) {
    // The two walls meet at `bend` and run out to the chunk's edges, where the neighbouring border
    // chunks take them up. Each is 5.5 long and gets one piece.
    const Vec2 bend = inwards * WallReach, end = inwards * ChunkReach;
    AddWall(site, design.Wall, bend, {bend.x, end.y});
    AddWall(site, design.Wall, {end.x, bend.y}, bend);
    design.FillOutskirts(site, {Vec2(-OutskirtsReach), Vec2(OutskirtsReach)}, false);
    for (const Vec2& side : {Vec2(inwards.x, 0), Vec2(0, inwards.y)}) {
        const Vec2 centre = side * (OutskirtsReach + ChunkReach) / 2.f;
        // Across `side` the area spans the whole outskirts, along it only what is left up to the
        // chunk's edge. For inwards.x = 1 that is x from 13.5 to 20 and z from -13.5 to 13.5. The
        // extents are positive whatever the signs, so the smaller corner always comes first.
        const Vec2 extents = glm::mix(Vec2(OutskirtsReach), Vec2(ChunkReach - OutskirtsReach) / 2.f, glm::abs(side));
        design.FillOutskirts(site, {centre - extents, centre + extents}, true);
    }
}

void AddBlock(SceneObject& root, std::string name, Layer layer, const Vec3& centre, const Vec3& size, Surface surface) {
    SceneObject& block = root.AddChild(std::move(name), centre);
    block.SetLayer(layer);
    block.Add<BoxCollider>({.Size = size, .Material = surface});
}

}  // namespace

void DefineChunkLocation(const LevelDesign& design) {
    using enum ChunkType;
    ChunkSet chunks(design);
    for (const auto furnish : design.Chunks) chunks.AddInner(furnish, false);
    for (const auto furnish : design.Clearings) chunks.AddInner(furnish, true);
    for (int i = 0; i < EdgeVariants; ++i) {
        chunks.AddBorder(EdgeVertical, FurnishVerticalEdge);
        chunks.AddBorder(EdgeHorizontal, FurnishHorizontalEdge);
    }
    const std::pair<ChunkType, Vec2> corners[] = {
        {EdgeBottomLeft, {1, 1}}, {EdgeBottomRight, {-1, 1}}, {EdgeTopLeft, {1, -1}}, {EdgeTopRight, {-1, -1}}};
    for (const auto& [type, inwards] : corners)
        chunks.AddBorder(type, [inwards](Site& site, const LevelDesign& look) { FurnishCorner(site, look, inwards); });
    chunks.AddBorder(DummyOutOfBounds, [](Site& site, const LevelDesign& look) {
        look.FillOutskirts(site, {Vec2(-OutskirtsReach), Vec2(OutskirtsReach)}, false);
    });

    Template::Define(fmt::format("Locations/{}", design.Name),
                     [templates = chunks.Templates, light = design.Light](SceneObject& root) {
                         // From the location's edge it is 20 to the centre of a border chunk and
                         // 14.5 more to its wall. With seven chunks of 40 the arena runs from 34.5
                         // to 245.5.
                         constexpr float Inset = ChunkReach + WallReach;
                         AddArena(root, {Vec2(Inset), Vec2(GridSize * ChunkEdge - Inset)}, light);
                         root.Add<ChunkLocation>({templates, glm::ivec2(GridSize), ChunkEdge});
                     });
}

void AddArena(SceneObject& root, const Area& arena, const Lighting& lighting) {
    // Too thick and too high for any shove or jump, and each in one piece, since seams are felt.
    constexpr float Thickness = 20, Height = 40;
    // The walls that are seen stand on the arena's outline, and reach this far into it.
    constexpr float WallDepth = 0.7f;

    root.Add<SceneLighting>(lighting);
    const Vec3 centre = Vec3(arena.Min.x + arena.Max.x, 0, arena.Min.y + arena.Max.y) / 2.f;
    // The blocks begin at the inner face of the seen walls: an arena 211 wide leaves 209.6 between
    // them.
    const Vec3 inner(arena.Max.x - arena.Min.x - 2 * WallDepth, 0, arena.Max.y - arena.Min.y - 2 * WallDepth);
    const Vec3 outer = inner + 2 * Thickness;
    AddBlock(root, "Floor", Layers::Environment, centre - Axis::Up * (Thickness / 2), {outer.x, Thickness, outer.z},
             {});
    for (const Vec3& side : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
        // Along `side` a block is as thick as Thickness, across it as long as the outer size, so
        // neighbours overlap at the corners and leave no gap. It is centred on the floor's
        // surface, so half its height stands above. Without friction, things slide along it.
        const Vec3 size = glm::mix(Vec3(outer.x, Height, outer.z), Vec3(Thickness), glm::abs(side));
        AddBlock(root, "Border", Layers::Obstacle, centre + side * (inner + Thickness) / 2.f, size, {.Friction = 0});
    }
}

void AddWall(Site& site, std::string_view model, Vec2 from, Vec2 to) {
    constexpr float PieceLength = 5;
    const int count = static_cast<int>(std::round(glm::distance(from, to) / PieceLength));
    // Pieces are placed by their middles, half a step in from each end. A side of 40 gets 8
    // pieces, from 2.5 to 37.5; a side under 2.5 rounds to none.
    const Vec2 halfStep = (to - from) / (2.f * count);
    // This is decor only, with no collider. The comparison is exact, so a wall along z needs the
    // very same x at both ends to be turned.
    site.Decor(model, Row(from + halfStep, to - halfStep, count, from.x == to.x ? 90 : 0));
}

}  // namespace content
