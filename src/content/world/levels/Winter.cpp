/*
 * Makes the winter level from functions that WinterDesign hands over in one LevelDesign value;
 * calling WinterDesign itself paints and places nothing. Each chunk or clearing function gets a
 * Site, marks its ground, sets models and props at fixed spots and strews loose props last. Later
 * paint covers earlier paint, so the wide undercoats have to come before the narrower marks on top
 * of them.
 */
#include "content/world/Props.h"
#include "content/world/levels/Levels.h"

namespace content {

namespace {

constexpr Color Snow = Color::Hex(0xd9e7f7);
constexpr Color LightSnow = Color::Hex(0xebf3fc);
constexpr Color FreshSnow = Color::Hex(0xf7fbff);
constexpr Color BlueSnow = Color::Hex(0xcddff4);
// Serves for the tracks, ripples and specks, and also for the darker ground under firs and around
// the camp fire, so a change shows in all of these.
constexpr Color Rut = Color::Hex(0xb9cfec);
constexpr Color Ice = Color::Hex(0xa2dcf5);
constexpr Color DeepIce = Color::Hex(0x82c8f0);
constexpr Color Earth = Color::Hex(0xc4b6ae);

void PaintSnow(Site& site) {
    site.Ground.Fill(Snow, LightSnow);
    site.Ground.Patches(7, 5, BlueSnow);
    site.Ground.Patches(7, 5, FreshSnow);
    site.Ground.Ripples(11, Rut);
    site.Ground.Specks(50, Rut);
}

void StrewLitter(Site& site) {
    site.StrewDecor("winter/tuft", 22);
    site.StrewDecor("winter/pebbles", 12);
    site.StrewDecor("winter/drift", 8);
    site.StrewDecor("winter/bush", 3);
}

// Paints from the outside in: a snow rim, the ice, then a darker core. Radii of {13, 12} give a
// rim of {13.9, 12.9} and a core of about {8.8, 8.2}. In the reverse order the rim would hide the
// rest.
void PaintIce(Site& site, Vec2 centre, Vec2 radii) {
    site.Ground.Patch(centre, radii + 0.9f, FreshSnow);
    site.Ground.Patch(centre, radii, Ice);
    site.Ground.Patch(centre, radii * 0.68f, DeepIce);
    // The marks are spaced by radii.y, the smaller radius in each call here, so their centres stay
    // on the ice in both directions.
    for (const Spot& spot : Circle(centre, radii.y * 0.45f, 3, 20))
        site.Ground.Crack(spot.At, radii.y * 0.3f, LightSnow);
    for (const Spot& spot : Circle(centre, radii.y * 0.5f, 3, 80)) {
        site.Ground.Stroke(spot.At - 1.1f, spot.At + 1.1f, 0, 0.28f, LightSnow);
        // Runs parallel to the stroke above but is shorter and thinner: 1.2 along each axis
        // against 2.2.
        site.Ground.Stroke(spot.At + Vec2(0.1f, -0.7f), spot.At + Vec2(1.3f, 0.5f), 0, 0.16f, LightSnow);
    }
    // The reserved circle takes radii.x, so it covers the whole ellipse only while x is not the
    // smaller radius.
    site.Reserve(centre, radii.x);
}

void Grove(Site& site) {
    site.Ground.Tracks({2, -19}, {-2, 19}, -3, Rut);
    for (const Spot& spot :
         {Spot{{-6.5f, -6}}, Spot{{9, -1}, 40, 1.1f}, Spot{{-10, 9}, 80, 0.9f}, Spot{{8, 12}, 10, 0.9f}}) {
        // The patch has the same size under each fir, whatever the spot's own numbers are.
        site.Ground.Patch(spot.At, {3.2f, 2.8f}, Rut);
        site.Solid("winter/fir", spot);
    }
    site.Prop(Props::Snowman, {{6, -9}, 20});
    site.StrewProps(Props::Sapling, 8);
}

void Camp(Site& site) {
    // The three patches, the fire pit and the reserved circle share the centre {1, -2} and have to
    // move together.
    site.Ground.Patch({1, -2}, {8, 6.5f}, Rut);
    site.Ground.Patch({1, -2}, {6, 4.6f}, Earth);
    site.Ground.Patch({1, -2}, {2, 1.7f}, Color::Hex(0x94847e));
    site.Decor("winter/fire_pit", {{1, -2}});
    site.Reserve({1, -2}, 5.5f);
    // Both tracks have one end on the bare earth, so they are painted after it to stay visible
    // there.
    site.Ground.Tracks({-2, -19}, {-1, -5}, 1, Rut);
    site.Ground.Tracks({4, 1}, {16, 17}, 3, Rut);
    site.Solid("winter/igloo", {{-7, 0}, -25});
    site.Solid("winter/logs", {{10, -4}, 30});
    site.Prop(Props::Barrel, Circle({4, 1}, 0.9f, 3));
    site.Prop(Props::Crate, Row({-5, -8}, {-6.6f, -7.4f}, 2, 20));
    site.Prop(Props::SnowyFence, Row({-10, 8}, {-1, 8}, 4));
    site.Prop(Props::Snowman, {{5.5f, -10}, 15});
    site.StrewProps(Props::Sapling, 4);
}

void Crags(Site& site) {
    PaintIce(site, {7, -5}, {5.5f, 4.5f});
    site.Solid("winter/boulder", {{-7, -5}, 30, 1.1f});
    site.Solid("winter/boulder", {{9, 10}, 200, 0.9f});
    site.Solid("winter/fir", {{-9, 11}});
    site.StrewProps(Props::Ice, 8);
    site.StrewProps(Props::Sapling, 3);
}

void SkiJump(Site& site) {
    site.Ground.Stroke({-2, -19}, {-2, 19}, 0, 7, BlueSnow);
    site.Ground.Tracks({-2, -19}, {-2, 19}, 0, Rut);
    site.Ramp({{-2, -5}});
    // Covers z from 0 to 10 on the run, beyond the ramp at z = -5; the snowmen stand past it at z
    // = 14.
    site.Reserve({-2, 5}, 5);
    site.Prop(Props::SnowyFence, Row({-6.5f, -12}, {-6.5f, -6}, 3, 90));
    site.Prop(Props::Snowman, Row({-3.5f, 14}, {-0.5f, 14}, 2));
    site.Solid("winter/fir", {{8, 1}});
    site.StrewProps(Props::Sapling, 5);
    site.StrewProps(Props::Ice, 2);
}

void FrozenCreek(Site& site) {
    site.Ground.Stroke({-19, -5}, {19, 5}, 1, 11, FreshSnow);
    // Follows nearly the same line as the snow but is narrower, 8.6 against 11, which leaves a
    // bank of snow along both sides.
    site.Ground.Stroke({-18, -4.7f}, {18, 4.7f}, 1, 8.6f, Ice);
    // The 75 matches the creek's bearing: it goes 38 along x for 10 along z, about 75 degrees from
    // the z axis.
    site.SpeedStrip({{0, 1}, 75});
    site.Solid("winter/boulder", {{8, -9}, 100, 0.9f});
    site.Solid("winter/fir", {{-7, 11}});
    site.Prop(Props::Ice, Row({-7, -7}, {3, 8}, 2));
    site.Reserve({-12, -3}, 5);
    site.Reserve({12, 4}, 5);
    site.StrewProps(Props::Sapling, 6);
}

void Lake(Site& site) {
    PaintIce(site, {0, 1}, {13, 12});
    // Stands about 14.3 from the lake's centre, just outside the reserved radius of 13.
    site.Prop(Props::Snowman, {{-6, -12}, -20});
    site.Prop(Props::Ice, Circle({0, 1}, 13, 5, 12));
    site.StrewProps(Props::Sapling, 6);
}

void Pasture(Site& site) {
    site.Ground.Tracks({0, -19}, {5, 19}, 4, Rut);
    site.Ground.Tracks({-18, 8}, {18, 2}, 3, Rut);
    PaintIce(site, {10, 11}, {5, 4});
    site.Prop(Props::SnowyFence, Row({-12, -9}, {-6, -9}, 3));
    site.Prop(Props::SnowyFence, Row({6, -4}, {12, -4}, 3));
    site.Prop(Props::Snowman, Row({5.5f, -9}, {-9, 11}, 2, 10));
    site.StrewProps(Props::Sapling, 6);
}

// Low outskirts get no cabins or cliffs, and saplings in place of firs. The cabins are a fixed
// two, while the other counts come from the area. The margins differ by model, from 1.4 for trees
// to 3.6 for cliffs.
void FillOutskirts(Site& site, const Area& area, bool isLow) {
    if (!isLow) {
        site.StrewDecor("winter/cabin", 2, area.Shrunk(3.5f));
        site.StrewDecor("winter/cliff", area.Holds(260), area.Shrunk(3.6f));
    }
    site.StrewDecor(isLow ? "props/sapling" : "winter/fir", area.Holds(38), area.Shrunk(1.4f));
    site.StrewDecor("winter/boulder", area.Holds(300), area.Shrunk(2));
}

}  // namespace

// Designated initialisers must keep the order in which LevelDesign declares its members. A new
// chunk function takes effect only once it is listed here.
LevelDesign WinterDesign() {
    return {.Name = "Winter3",
            .Light = {.SunDirection = {-0.58f, -0.74f, 0.34f},
                      .SunColor = {0.47f, 0.39f, 0.23f},
                      .SkyColor = {0.65f, 0.71f, 0.84f},
                      .BounceColor = {0.66f, 0.7f, 0.82f},
                      .Background = Color::Hex(0xcfe4f8)},
            .PaintGround = PaintSnow,
            .StrewLitter = StrewLitter,
            .Chunks = {Grove, Camp, Crags, SkiJump, FrozenCreek},
            .Clearings = {Lake, Pasture},
            .Wall = "winter/wall",
            .FillOutskirts = FillOutskirts};
}

}  // namespace content
