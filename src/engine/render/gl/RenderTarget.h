#pragma once

#include "engine/render/gl/Texture.h"

#include <optional>

namespace engine::gl {

/// Something to draw into instead of the window. Its texture's bottom row is at v = 0.
class RenderTarget {
public:
    enum class Kind {
        /// Colour in a texture, with a depth buffer.
        Picture,
        /// Colour and depth with four samples a pixel and no texture; copied to a picture once drawn.
        Multisampled,
        /// Depth alone, in a texture for a shadow sampler.
        Depth
    };

    RenderTarget(glm::ivec2 size, Kind kind);

    /// Makes it the target of drawing, with a viewport over all of it.
    void Bind() const;
    /// Copies the colour to a framebuffer of the same size, which is left bound.
    void CopyTo(GLuint framebuffer) const;

    GLuint Id() const { return _framebuffer.Id(); }
    glm::ivec2 Size() const { return _size; }
    const Texture& GetTexture() const { return _texture.value(); }

private:
    void AttachBuffer(GLenum attachment, GLenum format, int samples);

    Handle _framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    glm::ivec2 _size;
    std::optional<Texture> _texture;
    std::vector<Handle> _buffers;
};

/// The framebuffer that is being drawn into.
GLuint BoundFramebuffer();

}  // namespace engine::gl
