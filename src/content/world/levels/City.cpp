/*
 * Designs a city level in the form of a LevelDesign, whose chunk and clearing functions each
 * furnish one Site. They paint from the largest shape to the smallest, so that borders and rings
 * are what is left showing of the shape beneath. Things at fixed spots follow, then whatever is
 * strewn, which avoids the earlier claims. Neither clearing places a Solid, a Ramp or a
 * SpeedStrip, so their middle stays open.
 */
#include "content/world/Props.h"
#include "content/world/levels/Levels.h"
#include "content/world/levels/Streets.h"

namespace content {

namespace {

constexpr StreetColors Street{.Asphalt = Color::Hex(0x5c6086),
                              .LightAsphalt = Color::Hex(0x686c94),
                              .Wear = Color::Hex(0x565a80),
                              .CentreLine = Color::Hex(0xffe07a),
                              .Paint = Color::Hex(0xe2e2f4),
                              .Kerb = Color::Hex(0xd4d2ea),
                              .Pavement = Color::Hex(0x8886ae),
                              .Slab = Color::Hex(0x9d9ac2)};
constexpr Color Lawn = Color::Hex(0x4a9c80);
constexpr Color LightLawn = Color::Hex(0x59ae8a);
constexpr Color Rose = Color::Hex(0xb592c4);
constexpr Color Teal = Color::Hex(0x56a9bd);
constexpr Color Iron = Color::Hex(0x44476a);
const Vec2 Lot{24.6f};
const Area OnLot{Vec2(-11.5f), Vec2(11.5f)};

void PaintGround(Site& site) {
    PaintStreets(site.Ground, Street);
    // Kept in a vector because two passes use the same spots: the smaller disc leaves an iron ring
    // 0.2 m wide. A lot's corner is 17.4 m from the centre, so 18.2 lies outside it.
    const std::vector<Spot> manholes = Circle({0, 0}, 18.2f, 3, 17);
    for (const Spot& manhole : manholes) site.Ground.Disc(manhole.At, 0.8f, Iron);
    for (const Spot& manhole : manholes) site.Ground.Disc(manhole.At, 0.6f, Street.Pavement);
    site.Ground.Cracks(8, Iron);
}

void StrewLitter(Site& site) {
    site.StrewDecor("city/paper", 16);
}

// Makes five lights and a hydrant, 1.5 m or less beyond the lot's edge at 12.3. Expressway does
// not call this, as its road would run through the lights at z = 0.
void AddStreetFurniture(Site& site) {
    site.Prop(Props::StreetLight, Row({-6, -13.8f}, {6, -13.8f}, 2));
    site.Prop(Props::StreetLight, Row({-13.8f, 0}, {13.8f, 0}, 2));
    site.Prop(Props::StreetLight, {{0, 13.8f}});
    site.Prop(Props::Hydrant, {{-12.8f, 13.4f}});
}

// Includes the street furniture, so CarPark and Roadworks do not add it themselves.
void PaintTarmac(Site& site) {
    site.Ground.Plot({0, 0}, Lot, 1, Street.LightAsphalt);
    for (const Spot& spot : Circle({0, 0}, 8, 5, 30)) site.Ground.Patch(spot.At, {2, 1.4f}, Street.Asphalt);
    site.Ground.Tracks({-9, -8}, {9, 3}, -4, Street.Wear);
    AddStreetFurniture(site);
}

void CarPark(Site& site) {
    PaintTarmac(site);
    for (const float z : {-7.f, 8.f}) PaintBays(site.Ground, {0, z}, 7, Street.Paint);
    site.Solid("city/taxi", {{-6.4f, -7}, 184});
    site.Solid("city/car", {{6.4f, 8}, 176});
    // The cones stand at x = 3.2, 6.4 and 9.6, the middles of the three last bays, because bays
    // are 3.2 m wide and the row of seven is centred on 0.
    site.Prop(Props::Cone, Row({3.2f, -8}, {9.6f, -8}, 3));
    site.Prop(Props::Barrier, {{-6.4f, 6}});
    site.Prop(Props::StreetLight, {{0, 1}});
}

void FountainPlaza(Site& site) {
    site.Ground.Slabs({0, 0}, {12, 12}, 2, 1, Rose);
    // The three discs leave a kerb 0.6 m wide and a teal ring 2 m wide around the slab in the
    // middle.
    site.Ground.Disc({0, 0}, 7, Street.Kerb);
    site.Ground.Disc({0, 0}, 6.4f, Teal);
    site.Ground.Disc({0, 0}, 4.4f, Street.Slab);
    AddStreetFurniture(site);
    site.Solid("city/fountain", {});
    site.Solid("city/planter", {{-9, 9}});
    site.Solid("city/planter", {{9, -8}, 120});
    site.Prop(Props::Bench, Circle({0, 0}, 8, 4, 20));
}

void Garden(Site& site) {
    site.Ground.Plot({0, 0}, Lot, 2, Lawn);
    for (const Spot& spot : Circle({0, 0}, 8.4f, 7, 15)) site.Ground.Patch(spot.At, {3.2f, 2.4f}, LightLawn);
    site.Ground.Disc({-1.5f, 0}, 4.6f, Street.Pavement);
    site.Ground.Rectangle({-1.5f, 0}, {4.2f, Lot.y}, Street.Pavement);
    site.Ground.Slabs({-1.5f, 0}, {2, 12}, 2, 1, Street.Slab);
    site.Ground.Disc({-1.5f, 0}, 3.9f, Rose);
    // The circles are 5 m apart, so halfway between two of them they still cover 2.3 m to either
    // side, more than the path's 2.1. This must precede the strewing below. Things put at a fixed
    // spot, such as the light in the middle, are not held back by it.
    for (const Spot& path : Row({-1.5f, -10}, {-1.5f, 10}, 5)) site.Reserve(path.At, 3.4f);
    AddStreetFurniture(site);
    site.Solid("city/tree", {{6.5f, -6}});
    site.Solid("city/tree", {{-9, 7}, 140, 1.1f});
    site.Solid("city/kiosk", {{7, 7}});
    site.Prop(Props::Bench, {{-7, 0}, -90});
    site.Prop(Props::StreetLight, {{-1.5f, 0}});
    site.StrewDecor("city/bush", 7, OnLot);
    site.StrewDecor("city/tuft", 18, OnLot);
}

void Roadworks(Site& site) {
    PaintTarmac(site);
    // The smaller plot on top leaves a yellow border 0.35 m wide.
    site.Ground.Plot({0, 3}, {10, 9}, 1, Street.CentreLine);
    site.Ground.Plot({0, 3}, {9.3f, 8.3f}, 0.8f, Color::Hex(0x9c8284));
    site.Ground.Patch({0, 3}, {3.6f, 3}, Color::Hex(0x7c6874));
    site.Ramp({{0, -6.5f}});
    site.StrewDecor("scenery/pebbles", 7, Area{{-4, 0}, {4, 6}});
    // Mirrors both rows in x. The cones narrow the way to the ramp from 9.2 m at z = -11.5 to 7.2
    // m at z = -9.
    for (const float x : {-1.f, 1.f}) {
        site.Prop(Props::Barrier, Row({6 * x, 1.3f}, {6 * x, 4.7f}, 2, 90));
        site.Prop(Props::Cone, Row({3.6f * x, -9}, {4.6f * x, -11.5f}, 2));
    }
    site.Prop(Props::Barrel, Row({9, 9}, {10.2f, 8.4f}, 2));
}

void Expressway(Site& site) {
    site.Ground.Plot({0, 0}, Lot, 2, Lawn);
    for (const Spot& spot : Circle({0, 0}, 10, 4, 45)) site.Ground.Patch(spot.At, {3.2f, 2.4f}, LightLawn);
    site.Ground.Rectangle({0, 0}, {2 * BlockReach, 9}, Street.Kerb);
    // Being 1 m narrower than the kerb leaves a 0.5 m strip on each side. Being 0.6 m longer
    // carries the asphalt over the block's own kerb at both ends, so the road joins the street.
    site.Ground.Rectangle({0, 0}, {2 * BlockReach + 0.6f, 8}, Street.Asphalt);
    site.SpeedStrip({{0, 0}, 90});
    for (const float z : {-1.f, 1.f}) {
        site.Prop(Props::StreetLight, Row({-6, 13.8f * z}, {6, 13.8f * z}, 2));
        site.Prop(Props::Barrier, Row({-3.2f, 5.4f * z}, {3.2f, 5.4f * z}, 2));
        // Both coordinates change sign, so the two trees stand at opposite corners.
        site.Solid("city/tree", {{8.5f * z, 8.5f * z}});
        // The margin is added after the sign is applied, which keeps Min below Max on both sides:
        // z runs from 7 to 11, or from -11 to -7.
        site.StrewDecor("city/bush", 3, Area{{-11, 9 * z - 2}, {11, 9 * z + 2}});
        site.StrewDecor("city/tuft", 8, Area{{-11, 9 * z - 3}, {11, 9 * z + 3}});
    }
}

void Helipad(Site& site) {
    site.Ground.Slabs({0, 0}, {6, 6}, 4, 1, Street.LightAsphalt);
    site.Ground.Disc({0, 0}, 8.6f, Street.Paint);
    site.Ground.Disc({0, 0}, 8, Color::Hex(0x4f86a4));
    for (const float x : {-2.2f, 2.2f}) site.Ground.Rectangle({x, 0}, {1.1f, 7}, Street.Paint);
    // The bar reaches x = 2 and the uprights begin at 1.65, so they overlap and no gap shows in
    // the H.
    site.Ground.Rectangle({0, 0}, {4, 1.1f}, Street.Paint);
    AddStreetFurniture(site);
    site.Prop(Props::Cone, Circle({0, 0}, 9.8f, 6, 30));
}

void Court(Site& site) {
    constexpr Color Floor = Color::Hex(0x8574c0);
    site.Ground.Plot({0, 0}, Lot, 1, Teal);
    site.Ground.Rectangle({0, 0}, {16.5f, 22.5f}, Street.Paint);
    for (const float z : {-5.56f, 5.56f}) site.Ground.Rectangle({0, z}, {16, 10.88f}, Floor);
    for (const Spot& circle : Row({0, -7}, {0, 7}, 3)) site.Ground.Disc(circle.At, 2.6f, Street.Paint);
    // Leaves rings 0.25 m wide. The middle disc also covers the centre line inside its ring.
    for (const Spot& circle : Row({0, -7}, {0, 7}, 3)) site.Ground.Disc(circle.At, 2.35f, Floor);
    AddStreetFurniture(site);
    site.Prop(Props::Bench, Row({10.4f, -6}, {10.4f, 6}, 2, 90));
    site.Prop(Props::Barrier, Row({-10.4f, -6}, {-10.4f, 6}, 2, 90));
    site.Prop(Props::Cone, Row({-5, -9}, {5, 4}, 2));
}

void FillOutskirts(Site& site, const Area& area, bool isLow) {
    constexpr std::string_view Blocks[] = {"city/tower", "city/shop_rose", "city/tower_teal", "city/shop"};
    site.Ground.Rectangle((area.Min + area.Max) / 2.f, area.Max - area.Min, isLow ? Lawn : Street.Pavement);
    if (!isLow) {
        AddBuildings(site, area, Blocks);
        return;
    }
    // Reached only for low areas, so trees and bushes never stand among the buildings. Trees go
    // first, while there is most room.
    site.StrewDecor("city/tree", area.Holds(45), area.Shrunk(1.6f));
    site.StrewDecor("city/bush", area.Holds(35), area.Shrunk(1));
}

}  // namespace

LevelDesign CityDesign() {
    return {.Name = "City",
            .Light = {.SunDirection = {-0.68f, -0.58f, 0.45f},
                      .SunColor = {0.6f, 0.4f, 0.22f},
                      .SkyColor = {0.64f, 0.7f, 0.88f},
                      .BounceColor = {0.66f, 0.62f, 0.76f},
                      .Background = Color::Hex(0x3b3468)},
            .PaintGround = PaintGround,
            .StrewLitter = StrewLitter,
            .Chunks = {CarPark, FountainPlaza, Garden, Roadworks, Expressway},
            .Clearings = {Helipad, Court},
            .Wall = "city/wall",
            .FillOutskirts = FillOutskirts};
}

}  // namespace content
