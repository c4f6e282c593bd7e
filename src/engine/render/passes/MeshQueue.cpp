/*
 * Merges copies of a mesh that can be drawn alike into one batch, and finds candidates by the
 * mesh's address.
 */
#include "engine/render/passes/MeshQueue.h"

namespace engine {

void MeshQueue::Add(const MeshPtr& mesh, const Material& material, const MeshInstance& instance) {
    // ModelRows holds the matrix transposed, which does not change the determinant. A scale of
    // (-1, 1, 1) gives -1, so it is mirrored.
    const bool isMirrored = glm::determinant(glm::mat3(instance.ModelRows)) < 0;
    for (auto [entry, end] = _batchesByMesh.equal_range(mesh.get()); entry != end; ++entry) {
        Batch& batch = _batches[entry->second];
        if (batch.IsMirrored == isMirrored && batch.Material.DrawsLike(material)) {
            batch.Instances.push_back(instance);
            return;
        }
    }
    // An index stays valid when _batches grows and moves its elements; a pointer would not.
    _batchesByMesh.emplace(mesh.get(), _batches.size());
    _batches.push_back({mesh, material, isMirrored, {instance}});
}

void MeshQueue::Clear() {
    _batches.clear();
    _batchesByMesh.clear();
}

}  // namespace engine
