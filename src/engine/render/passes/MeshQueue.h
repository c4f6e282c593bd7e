#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <unordered_map>

namespace engine {

/// What differs between the copies of a mesh in one draw call.
struct MeshInstance {
    glm::mat3x4 ModelRows;
    Vec4 Tint;
    Vec4 Flash;
    float BlendWeight = 0;
};

/// Gathers the meshes of a frame into one batch for each mesh and material, in the order of their first appearance.
class MeshQueue {
public:
    struct Batch {
        MeshPtr Mesh;
        /// Its tint is not used: every instance has its own.
        engine::Material Material;
        bool IsMirrored;
        std::vector<MeshInstance> Instances;
    };

    void Add(const MeshPtr& mesh, const Material& material, const MeshInstance& instance);
    void Clear();

    std::span<Batch> Batches() { return _batches; }

private:
    std::vector<Batch> _batches;
    std::unordered_multimap<const SharedMesh*, size_t> _batchesByMesh;
};

}  // namespace engine
