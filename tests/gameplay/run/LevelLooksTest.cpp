/*
 * Guards the look of the levels by boiling each down to a few numbers and comparing them with the
 * Designed table. INSTANTIATE_TEST_SUITE_P runs LevelLooksTest once for each row: SetUp starts a
 * race in that level, then the light, the spawn points and freshly built pieces are summed and
 * compared. The sums weigh their inputs differently, so that swapped or moved parts do not cancel
 * out. A mismatch prints the new value, for pieces as a ready table row. BossSpotTest stands apart
 * and checks a marker that moves to the boss's arena.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "gameplay/Layers.h"
#include "gameplay/run/location/BossSpawnTest.h"
#include "gameplay/run/location/DefaultLocation.h"
#include "gameplay/run/props/DestructibleObject.h"
#include "support/RaceTest.h"

namespace app {
namespace {

/// What a piece of a level puts in front of the player, boiled down to a few sums: what stops a car or a walker,
/// the props that break, and the shapes and colours of the ground, the scenery and their shadows.
struct Sight {
    // Colliders on the obstacle layer that are not triggers.
    int Solids = 0;
    int Props = 0;
    size_t Vertices = 0;
    // ShapeOf summed over the renderers' positions, their mesh vertices, and the centres and
    // extents of the colliders, triggers included.
    double Shape = 0;
    double Paint = 0;
};

/// The same look, give or take what another build's rounding makes of it.
bool IsLike(const Sight& seen, const Sight& expected) {
    // The slack grows with the expected value, as rounding errors do in long sums: about 0.02 for
    // a shape of 671.307, but about 0.32 for one of 3035365.101. The expected value must be the
    // second argument.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 0.02 + std::abs(b) * 1e-7; };
    // Counts carry no rounding and must match exactly.
    return seen.Solids == expected.Solids && seen.Props == expected.Props && seen.Vertices == expected.Vertices &&
           near(seen.Shape, expected.Shape) && near(seen.Paint, expected.Paint);
}

/// Moments that tell a moved, mirrored, turned or resized shape from the one designed.
double ShapeOf(const Vec3& point) {
    // Unequal weights tell the axes apart: (1, 0, 2) gives 15.08 and (2, 0, 1) gives 9.2. The
    // squared part catches what the linear part cancels in a symmetrical shape: points at x = 1
    // and x = -1 add up to 0.08, at 2 and -2 to 0.32.
    return point.x + 3 * point.y + 7 * point.z + (point.x * point.z + 2 * point.x * point.x) / 50;
}

// Adds a part that depends on the place, so that two vertices trading colours can change the sum
// even though the colours as a set stay the same. Opaque red gives 6 at the origin and 6.5 at x =
// 20.
double PaintOf(const glm::u8vec4& rgba, const Vec3& point) {
    return (rgba.r + 2. * rgba.g + 3. * rgba.b + 5. * rgba.a + (rgba.r - rgba.b) * (point.x + 2 * point.z) / 40) / 255;
}

// Works on a built piece, as it reads world positions of renderers and colliders. Each renderer in
// it must have a mesh.
Sight SightOf(const SceneObject& root) {
    Sight look;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        // The vertices below are added as the mesh holds them, with no transform, so this term is
        // what shows that a renderer was moved.
        look.Shape += ShapeOf(renderer->Object().Position());
        for (const Vertex& vertex : renderer->GetMesh()->Data().Vertices) {
            ++look.Vertices;
            look.Shape += ShapeOf(vertex.Position);
            look.Paint += PaintOf(vertex.Rgba, vertex.Position);
        }
    }
    for (const Collider* collider : root.GetAllInChildren<Collider>()) {
        look.Shape += ShapeOf(collider->WorldCentre()) + ShapeOf(collider->WorldExtents());
        // The condition adds 1 or 0.
        look.Solids += collider->Object().GetLayer() == Layers::Obstacle && !collider->IsTrigger();
    }
    look.Props = static_cast<int>(root.GetAllInChildren<DestructibleObject>().size());
    return look;
}

// The same idea for colours: a swap of two channels changes the sum. All four channels at 1 give
// 11.
double ShapeOf(const Color& color) {
    return color.R + 2 * color.G + 3 * color.B + 5 * color.A;
}

/// The light and the sky a level is seen in.
double LightOf(const Lighting& light) {
    // A factor of its own for each part keeps, say, a swap of the sun's and the sky's colours from
    // going unnoticed.
    double sum = ShapeOf(light.SunDirection) + ShapeOf(light.SunColor) * 11 + ShapeOf(light.SkyColor) * 13 +
                 ShapeOf(light.BounceColor) * 17 + ShapeOf(light.Background) * 19;
    // A level without fog adds nothing here. Start and End weigh differently, so exchanging them
    // shows too.
    if (light.Fog) sum += ShapeOf(light.Fog->Tint) * 23 + light.Fog->Start + light.Fog->End / 3;
    return sum;
}

// One row of the table. Rows are filled by position, so the order of these fields must stay that
// of the braces in Designed.
struct LevelLooks {
    LevelId Level;
    // LightOf the scene once the race has started, kept to four decimals and compared to within
    // 0.001.
    double Light;
    /// Where enemies and bosses come in, seen from a spread of places over the arena.
    double Spawns;
    /// The chunk templates in the order the level defines them, or the hand-placed yard as one.
    std::vector<std::pair<std::string, Sight>> Pieces;
};

// clang-format off
const LevelLooks Designed[] = {
    {LevelId::DesertTest, 533.9000, 22345.159,
     {{"Locations/DesertTest", {8, 10, 301478, 3035365.101, 2247987.222}}}},
    {LevelId::Desert, 533.9000, 173624.300,
     {{"chunks/Desert/0", {3, 7, 7274, 62080.350, 58071.670}},
      {"chunks/Desert/1", {6, 15, 8000, 46711.599, 63471.062}},
      {"chunks/Desert/2", {3, 12, 7414, 122187.349, 59759.454}},
      {"chunks/Desert/3", {1, 7, 6866, -12191.676, 54593.378}},
      {"chunks/Desert/4", {5, 12, 7916, 671.307, 62723.878}},
      {"chunks/Desert/5", {0, 9, 7307, 71011.998, 60231.602}},
      {"chunks/Desert/6", {0, 15, 7171, 55023.957, 57521.184}},
      {"chunks/Desert/7", {0, 0, 18733, 267818.303, 132232.500}},
      {"chunks/Desert/8", {0, 0, 15371, 147391.645, 112898.625}},
      {"chunks/Desert/9", {0, 0, 18238, 108812.826, 129536.023}},
      {"chunks/Desert/10", {0, 0, 15344, -25694.185, 112685.648}},
      {"chunks/Desert/11", {0, 0, 12297, 236323.023, 91012.035}},
      {"chunks/Desert/12", {0, 0, 12415, 256539.299, 92922.075}},
      {"chunks/Desert/13", {0, 0, 12278, 62295.588, 90727.568}},
      {"chunks/Desert/14", {0, 0, 12508, -107921.452, 92431.504}},
      {"chunks/Desert/15", {0, 0, 9750, 67079.336, 73344.949}}}},
    {LevelId::Winter3, 562.2748, 173624.300,
     {{"chunks/Winter3/0", {4, 9, 6110, 45315.036, 54079.857}},
      {"chunks/Winter3/1", {4, 14, 6870, 29244.111, 61133.435}},
      {"chunks/Winter3/2", {3, 11, 5914, 95023.591, 54965.356}},
      {"chunks/Winter3/3", {1, 12, 6498, -150.564, 58509.900}},
      {"chunks/Winter3/4", {2, 8, 5323, 5418.694, 48419.614}},
      {"chunks/Winter3/5", {0, 12, 5513, 94809.613, 51644.347}},
      {"chunks/Winter3/6", {0, 14, 6456, 36561.110, 59695.673}},
      {"chunks/Winter3/7", {0, 0, 17219, 213202.071, 130991.751}},
      {"chunks/Winter3/8", {0, 0, 16549, 164962.484, 127050.442}},
      {"chunks/Winter3/9", {0, 0, 17350, 185942.857, 131561.470}},
      {"chunks/Winter3/10", {0, 0, 16403, 170073.071, 126753.771}},
      {"chunks/Winter3/11", {0, 0, 11503, 277980.709, 90725.495}},
      {"chunks/Winter3/12", {0, 0, 11546, 203888.495, 90769.456}},
      {"chunks/Winter3/13", {0, 0, 11537, -10755.256, 90681.097}},
      {"chunks/Winter3/14", {0, 0, 11511, -115467.728, 90597.477}},
      {"chunks/Winter3/15", {0, 0, 8971, 104548.954, 73128.532}}}},
    {LevelId::BrokenTown, 535.1379, 173624.300,
     {{"chunks/BrokenTown/0", {3, 9, 6219, 24912.544, 49978.250}},
      {"chunks/BrokenTown/1", {3, 9, 6733, 50917.377, 54823.770}},
      {"chunks/BrokenTown/2", {8, 10, 6512, 83148.087, 52040.083}},
      {"chunks/BrokenTown/3", {4, 10, 6222, 11907.915, 49422.270}},
      {"chunks/BrokenTown/4", {2, 8, 6053, 4751.487, 49271.191}},
      {"chunks/BrokenTown/5", {0, 11, 5379, 48424.123, 44080.292}},
      {"chunks/BrokenTown/6", {0, 9, 6111, 11099.523, 50609.283}},
      {"chunks/BrokenTown/7", {0, 0, 14908, 183511.009, 113967.563}},
      {"chunks/BrokenTown/8", {0, 0, 13642, 79427.717, 104024.514}},
      {"chunks/BrokenTown/9", {0, 0, 14909, 121362.329, 113726.517}},
      {"chunks/BrokenTown/10", {0, 0, 13615, 163484.184, 103966.123}},
      {"chunks/BrokenTown/11", {0, 0, 12192, 280035.358, 93168.002}},
      {"chunks/BrokenTown/12", {0, 0, 12088, 267551.248, 92776.204}},
      {"chunks/BrokenTown/13", {0, 0, 12055, 83832.161, 92507.769}},
      {"chunks/BrokenTown/14", {0, 0, 12044, 47901.392, 92275.366}},
      {"chunks/BrokenTown/15", {0, 0, 10034, 99580.635, 77446.546}}}},
    {LevelId::City, 490.6945, 173624.300,
     {{"chunks/City/0", {10, 11, 3747, 12842.258, 30096.100}},
      {"chunks/City/1", {3, 10, 4249, 20285.250, 36475.692}},
      {"chunks/City/2", {3, 8, 4819, 41051.362, 38960.759}},
      {"chunks/City/3", {0, 16, 4204, -174.532, 34256.860}},
      {"chunks/City/4", {2, 8, 4444, 13828.159, 36074.605}},
      {"chunks/City/5", {0, 12, 2757, 5690.308, 23243.505}},
      {"chunks/City/6", {0, 12, 2874, 9189.102, 24242.808}},
      {"chunks/City/7", {0, 0, 6805, 77237.464, 57282.703}},
      {"chunks/City/8", {0, 0, 8518, 214424.396, 68698.500}},
      {"chunks/City/9", {0, 0, 6798, 75427.152, 57233.726}},
      {"chunks/City/10", {0, 0, 8477, 197950.844, 68609.398}},
      {"chunks/City/11", {0, 0, 6566, 251583.246, 53531.809}},
      {"chunks/City/12", {0, 0, 6514, 242953.244, 53375.048}},
      {"chunks/City/13", {0, 0, 6724, -88688.483, 53927.920}},
      {"chunks/City/14", {0, 0, 6567, -93918.850, 53495.304}},
      {"chunks/City/15", {0, 0, 3875, 34890.683, 32304.402}}}},
};
// clang-format on

class LevelLooksTest : public RaceTest, public testing::WithParamInterface<LevelLooks> {
protected:
    // The race must be running before the test body, which reads the current lighting and the
    // race's location.
    void SetUp() override {
        RaceTest::SetUp();
        StartQuietRace(GetParam().Level);
    }

    /// Builds each piece afresh, as the level does for a run, and says what a new table row would be.
    std::vector<std::pair<std::string, Sight>> Seen() {
        // Keeps the order of Pieces, since the test pairs both lists by index.
        std::vector<std::pair<std::string, Sight>> seen;
        for (const auto& [name, designed] : GetParam().Pieces) {
            SceneObject& piece = Template(name).Build();
            seen.emplace_back(name, SightOf(piece));
            // Measured and removed at once, so that the pieces do not pile up in the race.
            piece.Destroy();
        }
        RunFrames(1);
        return seen;
    }

    // Asks for the nearest spawn point from a grid of 9 by 9 places, from -100 to 300 in steps of
    // 50, and adds up the answers. A shifted point or a changed border alters the sum.
    double SpawnsSeen() const {
        Location& location = Race().Location();
        double sum = 0;
        for (float x = -100; x <= 300; x += 50) {
            for (float z = -100; z <= 300; z += 50) {
                sum += ShapeOf(location.GetClosestSpawnPoint({x, 0, z}));
                // Boss points and the player's start are added only for a DefaultLocation. Their
                // weights, a third and five, keep them from being mistaken for enemy points in the
                // sum.
                if (dynamic_cast<DefaultLocation*>(&location))
                    sum += ShapeOf(location.GetClosestBossSpawnPoint({x, 0, z})) / 3;
            }
        }
        if (dynamic_cast<DefaultLocation*>(&location)) sum += ShapeOf(location.GetPlayerInitialPoint()) * 5;
        return sum;
    }

    // Doubled braces print as single ones, so the result has the form {"chunks/Desert/0", {3, 7,
    // 7274, 62080.350, 58071.670}}, and can stand in Designed as it is. Three decimals are enough,
    // since IsLike allows at least 0.02.
    static std::string RowOf(const std::string& name, const Sight& look) {
        return fmt::format("{{\"{}\", {{{}, {}, {}, {:.3f}, {:.3f}}}}},", name, look.Solids, look.Props, look.Vertices,
                           look.Shape, look.Paint);
    }
};

TEST_P(LevelLooksTest, EveryPieceStandsAndLooksAsDesigned) {
    // The message prints the value with as many decimals as the table holds.
    EXPECT_NEAR(LightOf(SceneLighting::Current()), GetParam().Light, 1e-3)
        << fmt::format("{:.4f}", LightOf(SceneLighting::Current()));
    EXPECT_NEAR(SpawnsSeen(), GetParam().Spawns, 1e-2) << fmt::format("{:.3f}", SpawnsSeen());
    const auto seen = Seen();
    for (size_t i = 0; i < seen.size(); ++i) {
        const auto& [name, look] = seen[i];
        const Sight& designed = GetParam().Pieces[i].second;
        // IsLike compares the solids as well; checking them first gives a plain message for a
        // change that affects driving.
        EXPECT_EQ(look.Solids, designed.Solids) << name << ": what stops a car";
        EXPECT_TRUE(IsLike(look, designed)) << RowOf(name, look);
    }
}

class BossSpotTest : public RaceTest {};

// Puts a marker at three places, one after the other, and lets CheckPosition move it.
TEST_F(BossSpotTest, TheDesignersMarkerMovesToTheArenaOfACarStandingWhereItWas) {
    StartQuietRace(LevelId::Desert);
    SceneObject& object = SceneObject::Create("Marker");
    auto& marker = object.Add<BossSpawnTest>();
    // Comes after Add, so that the component is there to receive its dependencies, and before the
    // first CheckPosition.
    SceneContainer().Inject(object);
    for (const Vec3& at : {Vec3(-100, 0, -100), Vec3(300, 0, 40), Vec3(120, 0, 260)}) {
        object.SetPosition(at);
        marker.CheckPosition();
        // Asked for the place where the marker was put, not for where it has moved to.
        const Vec3 arena = Race().Location().GetClosestBossSpawnPoint(at);
        // Makes sure that the marker had to move; otherwise the comparison below would also pass
        // for a marker that stayed put.
        ASSERT_GT(glm::distance(arena, at), 1);
        EXPECT_EQ(object.Position(), arena);
    }
    object.Destroy();
}

// Names each run after its level. Test names must be unique, so a level can have just one row in
// Designed.
INSTANTIATE_TEST_SUITE_P(Levels, LevelLooksTest, testing::ValuesIn(Designed),
                         [](const auto& level) { return EnumName(level.param.Level); });

}  // namespace
}  // namespace app
