/*
 * Builds a flat arena in code: a mesh of sand tiles to look at, box colliders for the floor and
 * four walls, and a `DefaultLocation` with the points where things appear. Almost all measures
 * derive from `HalfSide`, so the sand, walls and spawn grid move together when it changes. The two
 * boss points are fixed and have to stay within it.
 */
#include "content/run/ProvingGround.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "gameplay/Layers.h"
#include "gameplay/run/location/DefaultLocation.h"

namespace content {

namespace {

constexpr int HalfSide = 70;
constexpr int TileSide = 10;
constexpr int SpawnSpacing = 4;
constexpr float WallHeight = 20;

Mesh TiledSand() {
    // Four more rows of tiles lie beyond each wall, so the sand runs from -110 to 110: 22 by 22
    // tiles, of which the inner 14 by 14 are the arena. The outer ones get one darker colour that
    // marks the border.
    constexpr int Reach = HalfSide + 4 * TileSide;
    RandomStream looks;
    Mesh mesh;
    for (int x = -Reach; x < Reach; x += TileSide) {
        for (int z = -Reach; z < Reach; z += TileSide) {
            const bool isInside = x >= -HalfSide && x < HalfSide && z >= -HalfSide && z < HalfSide;
            const Color sand =
                isInside ? Lerp(Color::Hex(0xe2b672), Color::Hex(0xf0cc8c), looks.Value()) : Color::Hex(0xa8683c);
            // The corners are ordered so that the cross product of the first two edges points up.
            mesh.AddFace({Vec3(x, 0, z), Vec3(x, 0, z + TileSide), Vec3(x + TileSide, 0, z + TileSide),
                          Vec3(x + TileSide, 0, z)},
                         sand);
        }
    }
    return mesh;
}

std::vector<Vec3> SpawnGrid() {
    // Keeps the points 6 short of the walls: -64 to 64 in steps of 4 gives 33 per axis, 1089 in
    // all.
    constexpr int Reach = HalfSide - 6;
    std::vector<Vec3> points;
    for (int x = -Reach; x <= Reach; x += SpawnSpacing) {
        for (int z = -Reach; z <= Reach; z += SpawnSpacing) points.emplace_back(x, 0.1f, z);
    }
    return points;
}

void BuildProvingGround(SceneObject& root) {
    root.SetLayer(Layers::Environment);
    root.Add<MeshRenderer>({.Mesh = Share(TiledSand()), .Material = {.CastsShadow = false}});
    // A box 10 thick centred at -5 has its top at height 0, level with the sand.
    root.Add<BoxCollider>({.Size = {4 * HalfSide, 10, 4 * HalfSide}, .Centre = {0, -5, 0}});
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        SceneObject& wall = root.AddChild("Wall");
        wall.SetLayer(Layers::Obstacle);
        wall.SetLocalRotation(Euler(0, yaw, 0));
        // Centred 5 beyond `HalfSide` and 10 thick, the wall has its inner face exactly at 70. The
        // offset is in the collider and the object stays at the origin, so the yaw alone carries
        // it to each side.
        wall.Add<BoxCollider>({.Size = {4 * HalfSide, WallHeight, 10}, .Centre = {0, WallHeight / 2, HalfSide + 5}});
    }
    root.Add<DefaultLocation>({.PlayerInitialPoints = {{0, 0.1f, 0}},
                               .DefaultSpawnPos = SpawnGrid(),
                               .BossSpawnPos = {{0, 0, -40}, {0, 0, 40}}});
}

}  // namespace

void DefineProvingGround() {
    Template::Define("Locations/DesertTest", BuildProvingGround);
}

}  // namespace content
