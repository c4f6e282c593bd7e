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

}  // namespace engine
