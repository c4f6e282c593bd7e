#pragma once

namespace engine {

class SceneObject;

/// Replaces the opaque meshes of everything switched on under `root` by a few large ones, each one draw call.
/// From then on they move and hide only with the root, so keep what breaks or is animated out of it.
/// Meshes further apart than about `cellSize` stay apart, so that those off screen are still left out.
void MergeStaticMeshes(SceneObject& root, float cellSize = 24);

}  // namespace engine
