/*
 * Sorts what is handed in for one frame into two mesh queues and two effect batches, testing each
 * mesh against the camera's frustum and the sun's separately.
 */
#include "engine/render/passes/DrawList.h"

namespace engine {

void DrawList::Begin(const View& view, const Lighting& lighting, bool hasShadowMap) {
    _view = view;
    _lighting = lighting;
    _frustum = Frustum(view.ViewProjection);
    _sun.reset();
    _sunFrustum.reset();
    // The sun's frustum is made from the sun's view, so the two are present or absent together.
    if (hasShadowMap) _sunFrustum.emplace(_sun.emplace(view, lighting).ViewProjection);
    _meshes.Clear();
    _shadowCasters.Clear();
    _groundEffects.Clear();
    _airEffects.Clear();
}

void DrawList::AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& matrix, MeshInstance instance) {
    const Bounds bounds = mesh->LocalBounds().Transformed(matrix);
    // The first three columns of the transposed matrix are the model's top three rows. The row
    // left out is (0, 0, 0, 1) for an affine matrix.
    instance.ModelRows = glm::mat3x4(glm::transpose(matrix));
    if (Sees(bounds)) _meshes.Add(mesh, material, instance);
    // A caster outside the picture can still shade ground inside it. The empty material lets
    // copies of a mesh share a batch whatever they look like.
    if (_sunFrustum && material.CastsShadow && material.Blend == Blending::Opaque && _sunFrustum->Intersects(bounds))
        _shadowCasters.Add(mesh, {}, instance);
}

EffectBatch& DrawList::OnGround(GroundOrder order) {
    _groundEffects.BeginGroup(static_cast<float>(order));
    return _groundEffects;
}

EffectBatch& DrawList::InAir(const Vec3& position) {
    // Lower keys are drawn first, so a depth of 20 (key -20) comes before a depth of 5 (key -5).
    _airEffects.BeginGroup(-_view.DepthOf(position));
    return _airEffects;
}

}  // namespace engine
