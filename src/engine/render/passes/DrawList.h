#pragma once

#include "engine/render/passes/EffectBatch.h"
#include "engine/render/passes/MeshQueue.h"
#include "engine/render/passes/SunView.h"

namespace engine {

/// What lies flat on the ground, from the bottom up.
enum class GroundOrder { Marks, Shadows, Decals, Particles };

/// Everything that one camera draws in one frame, as the renderers hand it in. It needs no GL.
class DrawList {
public:
    /// Forgets the previous frame.
    void Begin(const View& view, const Lighting& lighting, bool hasShadowMap);

    const View& GetView() const { return _view; }
    const Lighting& GetLighting() const { return _lighting; }
    /// Present when shadows come from a shadow map.
    const std::optional<SunView>& Sun() const { return _sun; }
    bool Sees(const Bounds& bounds) const { return _frustum.Intersects(bounds); }
    const EffectAtlas::Region& Picture(std::string_view name) { return _atlas.Find(name); }

    /// Keeps the mesh if the camera sees it or its shadow. Of `instance`, the matrix is filled in here.
    void AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& matrix, MeshInstance instance);
    /// Starts a group of quads that lie on the ground, under all other effects.
    EffectBatch& OnGround(GroundOrder order);
    /// Starts a group of quads in the air, drawn over the groups further from the camera.
    EffectBatch& InAir(const Vec3& position);

private:
    friend class ViewPainter;

    View _view;
    Lighting _lighting;
    Frustum _frustum{Mat4(1)};
    std::optional<SunView> _sun;
    std::optional<Frustum> _sunFrustum;
    EffectAtlas _atlas;
    MeshQueue _meshes;
    MeshQueue _shadowCasters;
    EffectBatch _groundEffects;
    EffectBatch _airEffects;
};

/// How far above the ground flat things are drawn, so that they stay clear of its patches and tracks.
constexpr float GroundClearance = 0.06f;

/// The ways to the right and ahead of something level whose yaw is `heading` radians.
inline std::pair<Vec3, Vec3> LevelAxes(float heading) {
    return {{std::cos(heading), 0, -std::sin(heading)}, {std::sin(heading), 0, std::cos(heading)}};
}

}  // namespace engine
