#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
public:
    struct Settings {
        MeshPtr Mesh;
        engine::Material Material;
    };
    explicit MeshRenderer(Settings settings)
        : _mesh(std::move(settings.Mesh)), _material(std::move(settings.Material)) {}

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
    const Color& Tint() const { return _material.Tint; }
    void SetTint(const Color& tint) { _material.Tint = tint; }
    void SetTexture(std::string name) { _material.Texture = std::move(name); }
    /// Paints the lit surface over with a colour, as far as that colour's alpha says.
    void SetFlash(const Color& flash) { _flash = flash; }
    const Color& Flash() const { return _flash; }
    /// From 0 to 100.
    float BlendShapeWeight() const { return _blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { _blendShapeWeight = weight; }
    Bounds WorldBounds() const;

    /// Raised with true when a camera begins to see it, and with false when none does any more or it is switched off,
    /// whether frames are drawn or not. Only renderers that were asked for this are checked.
    Event<bool>& VisibilityChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    friend class VisibilityWatch;

    struct Visibility {
        Event<bool> Changed;
        bool IsVisible = false;
        bool IsWatched = false;
    };

    void Watch();
    void SetVisible(bool isVisible);

    MeshPtr _mesh;
    std::unique_ptr<Visibility> _visibility;
    Material _material;
    Color _flash = Colors::Clear;
    float _blendShapeWeight = 0;
};

}  // namespace engine
