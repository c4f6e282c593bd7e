#pragma once

#include "engine/canvas/layout/Rect.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// Collects textured triangles on the screen and draws them in order, in as few calls as textures and clips allow.
class Batch {
public:
    struct Vertex {
        /// In pixels from the bottom left.
        Vec2 Position;
        Vec2 Uv;
        /// Not premultiplied, unlike the textures.
        glm::u8vec4 Tint{255};
        /// A texel counts as `texel * Ramp.x + Ramp.y`.
        Vec2 Ramp{1, 0};
    };

    Batch();

    /// Adds triangles of which only the part inside `clip` shows. Texture 0 is plain white.
    void Add(GLuint texture, const Rect& clip, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
    /// Draws everything added over the bound framebuffer, and forgets it.
    void Flush();

private:
    struct Run {
        GLuint Texture;
        Rect Clip;
        size_t IndexCount = 0;
    };

    gl::Program _program{"canvas"};
    /// In software, not reading a texture makes a dimmer three times as fast.
    gl::Program _plainProgram{"canvas", {"PLAIN"}};
    gl::VertexArray _layout;
    gl::Buffer _vertexBuffer;
    gl::Buffer _indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace engine
