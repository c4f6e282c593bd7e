#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/passes/MeshPainter.h"

namespace engine {

/// Turns a draw list into pixels. It leaves depth testing, culling and blending off.
class ViewPainter {
public:
    explicit ViewPainter(DrawCounters& counters);

    /// The list that the next Paint draws.
    DrawList& List() { return _list; }
    /// Paints over the whole of a framebuffer that has a depth buffer, and leaves it bound.
    void Paint(GLuint framebuffer, glm::ivec2 size);

private:
    void PaintShadowMap();
    void PaintEffects(EffectBatch& batch);

    DrawCounters& _counters;
    DrawList _list;
    MeshPainter _meshPainter;
    std::optional<gl::RenderTarget> _shadowMap;
    gl::Program _effectProgram{"effect"};
    gl::Texture _effectAtlas;
    gl::VertexArray _effectLayout;
    gl::Buffer _effectVertices;
    gl::Buffer _effectIndices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace engine
