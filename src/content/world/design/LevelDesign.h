#pragma once

#include "content/world/design/Site.h"

namespace content {

/// Half the edge of a chunk.
constexpr float ChunkReach = 20;
/// Solids and ramps stay this near to their chunk's centre, which leaves a boss room on the chunk next door.
constexpr float SolidReach = 16;
/// How far from the centre of a border chunk its wall runs.
constexpr float WallReach = 14.5f;

/// What a level looks like and what stands in it.
struct LevelDesign {
    using Furnish = void (*)(Site&);

    std::string_view Name;
    Lighting Light;
    /// Paints the ground that all its chunks have in common.
    Furnish PaintGround;
    /// Strews the small things, once all else stands.
    Furnish StrewLitter;
    std::vector<Furnish> Chunks;
    /// Chunks without solids or ramps, where a boss may appear.
    std::vector<Furnish> Clearings;
    /// A model five metres long along x.
    std::string_view Wall;
    /// Fills an area beyond the wall; where `isLow` holds, anything tall would hide the car from the camera.
    void (*FillOutskirts)(Site&, const Area&, bool isLow);
};

/// Defines "Locations/<Name>", a ChunkLocation, and its chunks.
void DefineChunkLocation(const LevelDesign& design);

/// Gives a location its light, its floor and the unseen walls around `arena`.
void AddArena(SceneObject& root, const Area& arena, const Lighting& lighting);
/// Lines a side of the arena with pieces of wall.
void AddWall(Site& site, std::string_view model, Vec2 from, Vec2 to);

}  // namespace content
