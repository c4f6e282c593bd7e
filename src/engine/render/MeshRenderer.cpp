/*
 * Submits a mesh with its transform and look to a camera's draw list, and reports when cameras
 * begin and cease to see it. Visibility state is made only when VisibilityChanged is first called.
 * From then on the renderer sits in VisibilityWatch's list, leaves it at the first check that
 * finds it disabled, and returns through OnEnable.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/render/ColorVectors.h"
#include "engine/render/Enabled.h"
#include "engine/render/passes/DrawList.h"

namespace engine {

/// Tells the renderers that asked for it when cameras begin and cease to see them.
class VisibilityWatch : public System {
public:
    VisibilityWatch() { World::At(Phase::Presentation).Subscribe(this, &VisibilityWatch::Check); }

    void Add(MeshRenderer& renderer) { _watched.emplace_back(renderer); }

private:
    void Check() {
        std::erase_if(_watched, [](const Ref<MeshRenderer>& renderer) {
            // Clearing IsWatched together with the removal lets Watch add the renderer again
            // later.
            if (renderer) renderer->_visibility->IsWatched = renderer->IsActiveAndEnabled();
            return !renderer || !renderer->_visibility->IsWatched;
        });

        std::vector<std::pair<LayerMask, Frustum>> sights;
        for (const Camera* camera : Enabled<Camera>::All()) sights.emplace_back(camera->Layers(), camera->GetFrustum());

        // A listener may add renderers, switch them off or destroy them.
        for (size_t i = 0, count = _watched.size(); i < count; ++i) {
            MeshRenderer* renderer = _watched[i].Get();
            if (!renderer || !renderer->IsActiveAndEnabled()) continue;
            const Bounds bounds = renderer->WorldBounds();
            renderer->SetVisible(std::ranges::any_of(sights, [&](const auto& sight) {
                return sight.first.Contains(renderer->Object().GetLayer()) && sight.second.Intersects(bounds);
            }));
        }
    }

    std::vector<Ref<MeshRenderer>> _watched;
};

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the box is empty, so no camera counts as seeing it.
    return _mesh ? _mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds{};
}

Event<bool>& MeshRenderer::VisibilityChanged() {
    if (!_visibility) _visibility = std::make_unique<Visibility>();
    Watch();
    return _visibility->Changed;
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    Watch();
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    // Raised here because Check drops disabled renderers without telling their listeners.
    if (_visibility) SetVisible(false);
}

void MeshRenderer::Watch() {
    // The exchange keeps a renderer from being listed twice, as when it is switched off and on
    // between two checks.
    if (_visibility && !std::exchange(_visibility->IsWatched, true)) World::Get<VisibilityWatch>().Add(*this);
}

// Needs _visibility to exist. The flag changes before the event is raised, so a listener that
// disables the renderer gets its false in turn.
void MeshRenderer::SetVisible(bool isVisible) {
    if (std::exchange(_visibility->IsVisible, isVisible) != isVisible) _visibility->Changed.Raise(isVisible);
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!_mesh) return;
    // The weight goes from percent to a fraction, 50 becoming 0.5.
    list.AddMesh(_mesh, _material, Object().WorldMatrix(),
                 {.Tint = Rgba(_material.Tint), .Flash = Rgba(_flash), .BlendWeight = _blendShapeWeight / 100});
}

}  // namespace engine
