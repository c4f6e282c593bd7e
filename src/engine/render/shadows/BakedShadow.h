#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

/// The shadow that a mesh which never moves throws on level ground at height 0, as flat faces that do not overlap.
Mesh BakeShadow(const Mesh& caster, const Lighting& lighting);

/// Draws a mesh from BakeShadow at low quality, where there is no shadow map.
class BakedShadow final : public MeshRenderer {
public:
    explicit BakedShadow(MeshPtr shadow)
        : MeshRenderer({.Mesh = std::move(shadow), .Material = {.Blend = Blending::Alpha, .IsLit = false}}) {}

protected:
    void Submit(DrawList& list) const override;
};

/// The same kind of shadow for one small thing that never turns but may grow, shrink or vanish. It is baked when it is
/// first seen, and all of them together take no draw call of their own.
class StillShadow final : public Renderer {
public:
    explicit StillShadow(MeshPtr caster) : _caster(std::move(caster)) {}

protected:
    void Submit(DrawList& list) const override;

private:
    MeshPtr _caster;
    /// Along the world's axes, around the object.
    mutable std::optional<Mesh> _shadow;
};

}  // namespace engine
