/*
 * Merges opaque meshes under a root into one mesh for each cell, layer and look. Gather walks the
 * tree, copies the meshes into groups and disables their renderers; only then are the merged
 * children added, so the walk never meets them.
 */
#include "engine/render/StaticMeshes.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

struct Group {
    glm::ivec2 Cell;
    Layer OnLayer;
    // Its tint is white, because each mesh's own tint goes into the vertex colours.
    Material Look;
    Mesh Merged;
};

// Goes down through active children only. Renderers that are disabled, have no mesh or are not
// opaque are left as they are.
void Gather(const SceneObject& object, const Mat4& toRoot, float cellSize, std::vector<Group>& groups) {
    for (MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        const Material& material = renderer->GetMaterial();
        if (!renderer->IsEnabled() || !renderer->GetMesh() || material.Blend != Blending::Opaque) continue;

        // Vertices end up in the root's space, which lets the merged meshes follow it.
        const Mat4 matrix = toRoot * object.WorldMatrix();
        const Vec3 center = renderer->GetMesh()->LocalBounds().Transformed(matrix).Center();
        // The centre alone picks the cell, so a mesh is never split. Rounding down keeps both
        // sides of zero apart: with a size of 24, x = -5 and z = 30 give cell (-1, 1).
        const glm::ivec2 cell(glm::floor(Vec2(center.x, center.z) / cellSize));
        auto group = std::ranges::find_if(groups, [&](const Group& other) {
            return other.Cell == cell && other.OnLayer == object.GetLayer() && other.Look.DrawsLike(material);
        });
        if (group == groups.end()) {
            group = groups.insert(group, {cell, object.GetLayer(), material});
            group->Look.Tint = Colors::White;
        }
        group->Merged.Append(renderer->GetMesh()->Data(), matrix, material.Tint);
        // Otherwise the mesh would be drawn twice.
        renderer->SetEnabled(false);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Gather(*child, toRoot, cellSize, groups);
    }
}

}  // namespace

void MergeStaticMeshes(SceneObject& root, float cellSize) {
    std::vector<Group> groups;
    Gather(root, glm::inverse(root.WorldMatrix()), cellSize, groups);
    for (Group& group : groups) {
        SceneObject& object = root.AddChild("Merged meshes");
        object.SetLayer(group.OnLayer);
        object.Add<MeshRenderer>({.Mesh = Share(std::move(group.Merged)), .Material = group.Look});
    }
}

}  // namespace engine
