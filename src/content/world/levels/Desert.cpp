/*
 * Designs a desert level: a sand ground, litter, seven layouts and the outskirts, gathered into
 * one LevelDesign. There are no streets or lots here, so layouts draw directly on the sand, and
 * much is strewn without an area and may land anywhere on the site. Where painted ground has to
 * stay open, a layout calls Reserve before it strews. BuildDesertTest also uses this design, for
 * its light, ground, litter, wall and outskirts.
 */
#include "content/world/Props.h"
#include "content/world/levels/Levels.h"

namespace content {

namespace {

constexpr Color Sand = Color::Hex(0xedc47a);
constexpr Color LightSand = Color::Hex(0xf5d590);
constexpr Color PaleSand = Color::Hex(0xf9dfa4);
constexpr Color DarkSand = Color::Hex(0xe6b66e);
constexpr Color Rut = Color::Hex(0xdcaa64);
constexpr Color Clay = Color::Hex(0xe2a468);
constexpr Color ClayCrack = Color::Hex(0xc4854f);
constexpr Color Mud = Color::Hex(0xecbf80);
constexpr Color Scrub = Color::Hex(0xcfc56c);
constexpr Color OldRoad = Color::Hex(0xa8978c);
constexpr Color RoadPaint = Color::Hex(0xf7ead0);

// Fill lays the base colour, so it has to run before the patches, ripples and specks.
void PaintSand(Site& site) {
    site.Ground.Fill(Sand, LightSand);
    site.Ground.Patches(7, 6, PaleSand);
    site.Ground.Patches(9, 3.6f, DarkSand);
    site.Ground.Ripples(16, Rut);
    site.Ground.Specks(70, Rut);
}

// What is strewn first has the most room; the later kinds have to fit between it and whatever the
// layout placed.
void StrewLitter(Site& site) {
    site.StrewDecor("desert/branch", 3);
    site.StrewDecor("desert/stones", 5);
    site.StrewDecor("desert/tuft", 26);
    site.StrewDecor("desert/pebbles", 12);
    site.StrewDecor("desert/bloom", 5);
    site.StrewDecor("desert/skull", 1);
}

// Works from the outside in. For radii of 12 by 10, the pale rim reaches 12.8 by 10.8 and the
// crackle 9.6 by 8, which leaves a plain band between them. It makes no claim on the room; DryLake
// reserves its pan itself.
void PaintDryPan(Site& site, Vec2 centre, Vec2 radii) {
    site.Ground.Patch(centre, radii + 0.8f, PaleSand);
    site.Ground.Patch(centre, radii, Rut);
    site.Ground.Crackle(centre, radii * 0.8f, Mud);
}

void Boulders(Site& site) {
    site.Ground.Tracks({-4, -19}, {3, 19}, -3, Rut);
    for (const Spot& spot : {Spot{{-6.5f, -6}, 20, 1.15f}, Spot{{10, 4}, 140}, Spot{{-9, 11}, 260, 0.85f}}) {
        // The clay grows with the boulder: at a scale of 1.15 its radii are 4.83 by 4.14.
        site.Ground.Patch(spot.At, Vec2(4.2f, 3.6f) * spot.Scale, Clay);
        site.Solid("desert/boulder", spot);
        // Comes after the boulder, so its three pebbles keep clear of it within a square of 8 m.
        site.StrewDecor("desert/pebbles", 3, Area{spot.At - 4.f, spot.At + 4.f});
    }
    site.Prop(Props::Cactus, {{6, -9}, 15, 1.1f});
    site.StrewProps(Props::Cactus, 6);
    site.StrewDecor("desert/bush", 4);
}

void Junkyard(Site& site) {
    site.Ground.Patch({0, 0}, {15, 13}, DarkSand);
    site.Ground.Tracks({-14, -15}, {15, 10}, 5, Rut);
    site.Ground.Tracks({8, -18}, {-10, 16}, -4, Rut);
    site.Ground.Patch({-4.5f, -7.5f}, {1.7f, 1.2f}, ClayCrack);
    site.Solid("scenery/wreck", {{-6.5f, -5}, 140});
    site.Solid("scenery/wreck_blue", {{9, 8}, 235});
    // Three spots on a circle of 0.9 m stand about 1.56 m apart, a tight cluster.
    site.Prop(Props::Barrel, Circle({6, -7}, 0.9f, 3));
    site.Prop(Props::Barrel, Row({-11, 9}, {-9.6f, 9.6f}, 2));
    site.Prop(Props::Tyres, Row({-9.5f, -2}, {5, 10}, 2));
    site.Prop(Props::Crate, Row({-2, 5}, {-0.4f, 5.6f}, 2, 20));
    site.Prop(Props::Fence, Row({8, -13}, {14, -13}, 3));
    site.StrewProps(Props::Cactus, 3);
}

void OldHighway(Site& site) {
    site.Ground.Rectangle({0, 0}, {8, 29}, OldRoad);
    // The road reaches x = 4, so the lines run just inside its edges.
    for (const float x : {-3.5f, 3.5f}) site.Ground.Rectangle({x, 0}, {0.22f, 29}, RoadPaint);
    for (const Spot& dash : Row({0, 6}, {0, 10}, 2)) site.Ground.Rectangle(dash.At, {0.3f, 2}, RoadPaint);
    for (const Vec2& crack : {Vec2(-2, 8), Vec2(2.4f, 4), Vec2(-2.6f, -12)})
        site.Ground.Crack(crack, 1.6f, Color::Hex(0x85766f));
    // The road stops at z = 14.5 and -14.5. Sand painted over it there hides the straight ends, so
    // this has to follow the road and its lines.
    for (const Vec2& end : {Vec2(-2.4f, -14.5f), Vec2(2.6f, -15), Vec2(2.4f, 14), Vec2(-2.5f, 15)})
        site.Ground.Patch(end, {3.8f, 2.6f}, LightSand);
    for (const Vec2& drift : {Vec2(-4.6f, -2), Vec2(4.8f, 7), Vec2(4.6f, -8)})
        site.Ground.Patch(drift, {1.9f, 3}, LightSand);
    site.SpeedStrip({{0, -4}});
    site.Solid("scenery/wreck_yellow", {{-8.5f, 5}, 200});
    site.Prop(Props::Barrel, Row({6.4f, -5}, {6.6f, -3.6f}, 2));
    site.Prop(Props::Tyres, {{-6, -9}});
    site.Prop(Props::Fence, Row({7, 6}, {7, 12}, 3, 90));
    // Circles 4 m apart cover 4.1 m to either side even halfway between two of them, enough for
    // the road's 4. Without them the cacti and bushes strewn next could stand on the road.
    for (const Spot& road : Row({0, -12}, {0, 12}, 7)) site.Reserve(road.At, 4.6f);
    site.StrewProps(Props::Cactus, 6);
    site.StrewDecor("desert/bush", 3);
}

void Oasis(Site& site) {
    const Vec2 pool{-3, -2};
    site.Ground.Patch(pool, {12, 10.5f}, Scrub);
    site.Ground.Patch(pool, {9, 7.6f}, Color::Hex(0xa5c862));
    site.Ground.Patch(pool, {6.4f, 5}, PaleSand);
    site.Ground.Patch(pool, {5.6f, 4.3f}, Color::Hex(0x74dcd4));
    site.Ground.Patch(pool, {3.9f, 2.8f}, Color::Hex(0x4cc4d8));
    // Covers the pool and its sand rim, 6.4 m at the widest. The tufts get a square that reaches
    // just 7 m from the same centre, so they crowd into its corners, near the shore.
    site.Reserve(pool, 6.5f);
    site.Solid("desert/boulder", {{5.5f, 1}, 70, 0.8f});
    site.StrewDecor("scenery/tuft", 14, Area{pool - 7.f, pool + 7.f});
    site.StrewDecor("scenery/bush", 5, Area{pool - 8.f, pool + 8.f});
    site.Prop(Props::Crate, Row({9, -10}, {10.6f, -9.4f}, 2, 15));
    site.StrewProps(Props::Cactus, 5);
}

void OilField(Site& site) {
    site.Ground.Tracks({3, -19}, {3, -7}, 0.5f, Rut);
    // The tracks break off at z = -7 and go on at 5. The ramp stands in the gap, on the same x =
    // 3, with tyres 4 m to its left and right.
    site.Ground.Tracks({3, 5}, {7, 19}, 1.5f, Rut);
    site.Ground.Patch({-9, 3}, {5.5f, 5}, Clay);
    site.Ground.Patch({-7, -0.5f}, {2, 1.3f}, Color::Hex(0x6b5560));
    site.Ramp({{3, -5}});
    site.Solid("desert/pump", {{-9, 4}, 60});
    site.Prop(Props::Barrel, Circle({-6, -7}, 0.9f, 3));
    site.Prop(Props::Crate, Row({1.5f, 14}, {4.5f, 14.5f}, 3, 10));
    site.Prop(Props::Tyres, Row({-1, -7}, {7, -7}, 2));
    site.StrewProps(Props::Cactus, 4);
    site.StrewDecor("desert/bush", 3);
}

void DryLake(Site& site) {
    PaintDryPan(site, {1, 2}, {12, 10});
    site.Ground.Tracks({-18, -12}, {17, -8}, -3, Rut);
    site.Decor("desert/ribs", {{-5, -6}, 50});
    // Holds back just what is strewn below; the cacti and barrels at fixed spots are placed
    // regardless. The pan is 12 m wide to each side, so its two far ends stay open to strewing.
    site.Reserve({1, 2}, 10);
    site.Prop(Props::Cactus, Row({5.5f, -11}, {-7, -13}, 2, 20));
    site.Prop(Props::Barrel, Row({7, -5.5f}, {8.2f, -4.8f}, 2));
    site.StrewProps(Props::Cactus, 5);
    site.StrewDecor("desert/bush", 3);
}

void Ranch(Site& site) {
    site.Ground.Patch({-8, -7}, {6, 5}, Scrub);
    site.Ground.Patch({10, 9}, {7, 5}, Scrub);
    site.Ground.Tracks({1, -19}, {-3, 19}, -4, Rut);
    PaintDryPan(site, {-10, 10}, {6, 5});
    site.Prop(Props::Fence, Row({-11, -9}, {-5, -9}, 3));
    site.Prop(Props::Fence, Row({7, 5}, {13, 5}, 3));
    site.Prop(Props::Crate, Row({6.5f, -7}, {7.6f, -5.6f}, 2, 25));
    site.Prop(Props::Barrel, {{8.4f, -7.6f}});
    // The two bush areas lie just past the fences, which run along z = -9 and z = 5, on the scrub
    // painted for them.
    site.StrewDecor("desert/bush", 3, Area{{-12, -8}, {-4, -4}});
    site.StrewDecor("desert/bush", 3, Area{{6, 6}, {14, 12}});
    site.StrewProps(Props::Cactus, 6);
}

void FillOutskirts(Site& site, const Area& area, bool isLow) {
    if (!isLow) {
        // The single tower and shack go before the mesas, which could otherwise take up their
        // room.
        site.StrewDecor("desert/water_tower", 1, area.Shrunk(2.5f));
        site.StrewDecor("desert/shack", 1, area.Shrunk(3));
        site.StrewDecor("desert/mesa", area.Holds(90), area.Shrunk(3.6f));
        site.StrewDecor("desert/palm", area.Holds(300), area.Shrunk(1.5f));
    }
    site.StrewDecor("desert/boulder", area.Holds(130), area.Shrunk(2));
    // Uses the cactus as mere scenery, which nothing collides with, unlike the breakable
    // Props::Cactus in the layouts.
    site.StrewDecor("props/cactus", area.Holds(170), area.Shrunk(1));
    site.StrewDecor("desert/bush", area.Holds(120), area.Shrunk(1));
}

}  // namespace

// The layouts differ from the hooks in use: PaintGround comes before a layout and StrewLitter
// after it, as BuildDesertTest shows for its own tiles.
LevelDesign DesertDesign() {
    return {.Name = "Desert",
            .Light = {.SunDirection = {0.56f, -0.78f, 0.28f},
                      .SunColor = {0.5f, 0.45f, 0.33f},
                      .SkyColor = {0.63f, 0.65f, 0.76f},
                      .BounceColor = {0.72f, 0.62f, 0.58f},
                      .Background = Color::Hex(0xf3dcae)},
            .PaintGround = PaintSand,
            .StrewLitter = StrewLitter,
            .Chunks = {Boulders, Junkyard, OldHighway, Oasis, OilField},
            .Clearings = {DryLake, Ranch},
            .Wall = "desert/wall",
            .FillOutskirts = FillOutskirts};
}

}  // namespace content
