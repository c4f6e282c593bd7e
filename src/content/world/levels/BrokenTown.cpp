/*
 * Designs a town level and hands it over as one LevelDesign: the light, the ground and litter
 * steps, and functions that each lay out one piece of the level on a Site. A layout paints first,
 * with later paint covering earlier, then puts things at fixed spots, and strews last, because
 * strewing keeps clear of what already stands there. PaintWasteland and PaintLawn give several
 * layouts a common base. Positions are in metres from the centre of the site.
 */
#include "content/world/Props.h"
#include "content/world/levels/Levels.h"
#include "content/world/levels/Streets.h"

namespace content {

namespace {

constexpr StreetColors Street{.Asphalt = Color::Hex(0x7f8598),
                              .LightAsphalt = Color::Hex(0x8f94a3),
                              .Wear = Color::Hex(0x777d90),
                              .CentreLine = Color::Hex(0xf2d780),
                              .Paint = Color::Hex(0xdcd8d0),
                              .Kerb = Color::Hex(0xe8dfcc),
                              .Pavement = Color::Hex(0xb8a890),
                              .Slab = Color::Hex(0xd2c4a9)};
constexpr Color Dirt = Color::Hex(0xc7a578);
constexpr Color DarkDirt = Color::Hex(0xb5916a);
constexpr Color Grass = Color::Hex(0x9dbb62);
constexpr Color LightGrass = Color::Hex(0xb2ca70);
constexpr Color Brick = Color::Hex(0xd6a184);
constexpr Color Soot = Color::Hex(0x646679);
constexpr Color Puddle = Color::Hex(0x8cc4d0);
const Vec2 Lot{24.6f};
// Lot is a full side length, so the lot ends at 24.6 / 2 = 12.3 and this area stays 0.8 m inside
// it.
const Area OnLot{Vec2(-11.5f), Vec2(11.5f)};

// PaintStreets fills the whole ground, so it has to come before the cracks and patches.
void PaintGround(Site& site) {
    PaintStreets(site.Ground, Street);
    site.Ground.Cracks(18, Soot);
    site.Ground.Patches(9, 1.7f, Dirt);
}

void StrewLitter(Site& site) {
    site.StrewDecor("town/bricks", 14);
    site.StrewDecor("scenery/pebbles", 10);
    site.StrewDecor("scenery/tuft", 16);
}

// A Row of two gives just its end points, so this makes four lamps. At 13.6 m they stand beyond
// the lot, which ends at 12.3 m.
void AddStreetFurniture(Site& site) {
    site.Prop(Props::LampPost, Row({-6.5f, -13.6f}, {6.5f, -13.6f}, 2));
    site.Prop(Props::LampPost, Row({-13.6f, 6}, {13.6f, 6}, 2));
    site.Prop(Props::Hydrant, {{12.8f, 13.4f}});
}

// Ends with the street furniture, so a layout that calls this must not add it again.
void PaintWasteland(Site& site) {
    site.Ground.Plot({0, 0}, Lot, 1, Dirt);
    for (const Spot& spot : Circle({0, 0}, 7, 5, 20)) site.Ground.Patch(spot.At, {3.4f, 2.4f}, DarkDirt);
    // Both rings step by 72 degrees, but this one starts 30 degrees later, so the grass does not
    // sit straight behind the dark patches.
    for (const Spot& spot : Circle({0, 0}, 10.5f, 5, 50)) site.Ground.Patch(spot.At, {3.2f, 2.6f}, Grass);
    AddStreetFurniture(site);
}

void PaintLawn(Site& site) {
    site.Ground.Plot({0, 0}, Lot, 1, Grass);
    for (const Spot& spot : Circle({0, 0}, 8.6f, 7, 15)) site.Ground.Patch(spot.At, {3.4f, 2.6f}, LightGrass);
    AddStreetFurniture(site);
}

void Ruins(Site& site) {
    PaintWasteland(site);
    for (const Vec2& floor : {Vec2(-5, -4), Vec2(6, 6)}) site.Ground.Slabs(floor, {6, 5}, 1.4f, 0.75f, Brick);
    site.Solid("town/ruin", {{-7.5f, -2}});
    site.Solid("town/ruin", {{8.5f, 8}, 90});
    site.Solid("town/rubble", {{7, -7}, 40, 0.9f});
    site.Prop(Props::Crate, Row({-6, 8}, {-4.4f, 8.5f}, 2, 15));
    site.StrewProps(Props::Barrel, 2, OnLot);
    site.StrewDecor("town/bricks", 8, OnLot);
}

void Park(Site& site) {
    PaintLawn(site);
    // The same strip at 0 and 90 degrees makes a cross of paths, and the disc painted next covers
    // the crossing.
    for (const float yaw : {0.f, 90.f}) site.Ground.Rectangle({0, 0}, {3.4f, Lot.y}, Street.Slab, yaw);
    site.Ground.Disc({0, 0}, 5.6f, Street.Slab);
    site.Solid("town/fountain", {});
    site.Solid("town/tree", {{-8, 8}});
    site.Solid("town/tree", {{8.5f, -7}, 100});
    // Starting at 45 degrees puts the benches on the diagonals, between the arms of the cross and
    // 0.8 m beyond the paved disc.
    site.Prop(Props::Bench, Circle({0, 0}, 6.4f, 4, 45));
    site.StrewDecor("scenery/bush", 6, OnLot);
    site.StrewDecor("town/flowers", 10, OnLot);
}

void BusDepot(Site& site) {
    site.Ground.Plot({0, 0}, Lot, 1, Street.LightAsphalt);
    site.Ground.Tracks({-3, -12}, {8, 9}, 3, Street.Wear);
    // Seven bays of 3.2 m span x from -11.2 to 11.2. The wreck at x = 6.4 thus stands in the
    // middle of the bay from 4.8 to 8.
    PaintBays(site.Ground, {0, 9}, 7, Street.Paint);
    site.Ground.Patch({5, -5}, {3.4f, 2.4f}, Street.Wear);
    site.Ground.Patch({5, -5}, {2.8f, 1.8f}, Puddle);
    for (const Spot& spot : Circle({0, 0}, 7, 5)) site.Ground.Crack(spot.At, 2.4f, Soot);
    AddStreetFurniture(site);
    site.Solid("town/bus", {{-7, -3}, 155});
    site.Solid("scenery/wreck", {{6.4f, 9}, 172});
    site.Prop(Props::Tyres, Row({9, -9}, {-9, 8}, 2));
    site.Prop(Props::Barrel, Circle({9, 0}, 0.9f, 3));
}

void Crater(Site& site) {
    PaintWasteland(site);
    site.Ground.Patch({0, 3}, {7, 6.5f}, DarkDirt);
    site.Ground.Patch({0, 3}, {5, 4.6f}, Color::Hex(0x94765c));
    site.Ground.Patch({0, 3}, {3.2f, 2.9f}, Puddle);
    // A radius of 4 covers the puddle of 3.2 by 2.9. The pebbles strewn last, in a 12 m square
    // about the same centre, therefore land around the water and not in it.
    site.Reserve({0, 3}, 4);
    site.Ramp({{0, -7}});
    site.Solid("town/rubble", {{-9, 5}});
    site.Solid("scenery/wreck_blue", {{9, 1}, 20});
    site.Prop(Props::Fence, Row({-10, -9}, {-7, -9}, 2));
    site.StrewProps(Props::Crate, 3, OnLot);
    site.StrewDecor("scenery/pebbles", 10, Area{{-6, -3}, {6, 9}});
}

void Gardens(Site& site) {
    PaintLawn(site);
    site.Ground.Rectangle({0, 0}, {6.4f, Lot.y}, Dirt);
    // Four beds 2 m apart and 1.1 m wide leave 0.9 m between them. The flowers stand on the first
    // and third, at z = -8 and -4.
    for (const Spot& bed : Row({-8, -8}, {-8, -2}, 4)) site.Ground.Rectangle(bed.At, {6, 1.1f}, DarkDirt);
    site.SpeedStrip({});
    site.Decor("town/flowers", Row({-10, -8}, {-6, -8}, 4));
    site.Decor("town/flowers", Row({-10, -4}, {-6, -4}, 4));
    site.Solid("town/ruin", {{8.5f, 6}, 90});
    site.Solid("town/tree", {{-8, 7}});
    // Row gives its spots the yaw it is passed and does not follow the line, so a fence along z
    // needs 90.
    site.Prop(Props::Fence, Row({4.4f, -9}, {4.4f, -3}, 3, 90));
    site.StrewDecor("scenery/bush", 4, OnLot);
}

void MarketSquare(Site& site) {
    site.Ground.Slabs({0, 0}, {12, 12}, 2, 0.85f, Brick);
    site.Ground.Disc({0, 0}, 6.4f, Street.Kerb);
    site.Ground.Disc({0, 0}, 5.6f, Street.Pavement);
    // Two squares 45 degrees apart make a star of eight points. Its corners reach 7.4 * 0.71 = 5.2
    // m, just inside the disc of 5.6.
    for (const float yaw : {0.f, 45.f}) site.Ground.Rectangle({0, 0}, Vec2(7.4f), Street.Kerb, yaw);
    site.Ground.Disc({0, 0}, 2.4f, Brick);
    for (const Spot& spot : Circle({0, 0}, 11, 4, 35)) site.Ground.Patch(spot.At, {3, 2.2f}, Grass);
    AddStreetFurniture(site);
    site.Prop(Props::Crate, Row({-7, -8}, {-5.4f, -8.6f}, 2, 20));
    site.Prop(Props::Barrel, Row({6.5f, -7}, {7.7f, -6.4f}, 2));
    site.Prop(Props::Bench, Row({-5, 10.5f}, {5, 10.5f}, 2));
}

void Playfield(Site& site) {
    PaintLawn(site);
    site.Ground.Disc({0, 0}, 3.6f, Street.Kerb);
    site.Ground.Disc({0, 0}, 3.3f, Grass);
    // The side lines at x = 9 are 0.3 wide and end at 9.15, so a length of 18.3 closes the corners
    // exactly. The middle line comes after the discs and runs across the ring.
    for (const Spot& line : Row({0, -10}, {0, 10}, 3)) site.Ground.Rectangle(line.At, {18.3f, 0.3f}, Street.Kerb);
    for (const float x : {-9.f, 9.f}) site.Ground.Rectangle({x, 0}, {0.3f, 20}, Street.Kerb);
    for (const Vec2& worn : {Vec2(0, -8.5f), Vec2(1, 8), Vec2(-8, 3)}) site.Ground.Patch(worn, {3.2f, 2.2f}, Dirt);
    site.Prop(Props::Tyres, Row({-3.5f, -10}, {3.5f, 10}, 2));
    site.Prop(Props::Bench, Row({10.8f, -4}, {10.8f, 1}, 2, 90));
    site.StrewDecor("town/flowers", 10, OnLot);
}

void FillOutskirts(Site& site, const Area& area, bool isLow) {
    // AddBuildings takes models by index, so the name that is listed twice gets two turns in five.
    constexpr std::string_view Houses[] = {"town/house", "town/house_mint", "town/house_rose", "town/ruin",
                                           "town/house_mint"};
    site.Ground.Rectangle((area.Min + area.Max) / 2.f, area.Max - area.Min, Grass);
    if (isLow) {
        // Holds rounds down: 300 square metres or more are needed for one container. The count
        // comes from the whole area, while Shrunk keeps the centres off its edge.
        site.StrewDecor("scenery/container", area.Holds(300), area.Shrunk(3));
        site.StrewDecor("town/rubble", area.Holds(80), area.Shrunk(2));
    } else {
        AddBuildings(site, area, Houses);
    }
    site.StrewDecor("town/tree", area.Holds(140), area.Shrunk(1));
    site.StrewDecor("scenery/bush", area.Holds(110), area.Shrunk(1));
}

}  // namespace

LevelDesign BrokenTownDesign() {
    // The sun's direction points down, with y up, and has a length of about 1: 0.38 + 0.46 + 0.15
    // for the squares.
    return {.Name = "BrokenTown",
            .Light = {.SunDirection = {0.62f, -0.68f, 0.39f},
                      .SunColor = {0.6f, 0.5f, 0.32f},
                      .SkyColor = {0.63f, 0.67f, 0.76f},
                      .BounceColor = {0.64f, 0.6f, 0.6f},
                      .Background = Color::Hex(0xd8d2b8)},
            .PaintGround = PaintGround,
            .StrewLitter = StrewLitter,
            .Chunks = {Ruins, Park, BusDepot, Crater, Gardens},
            .Clearings = {MarketSquare, Playfield},
            .Wall = "town/wall",
            .FillOutskirts = FillOutskirts};
}

}  // namespace content
