#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// A two-dimensional texture, smoothly filtered and clamped at its edges. A bitmap's top row is at v = 0.
class Texture {
public:
    /// A blank texture.
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8, int levels = 1);
    explicit Texture(const Bitmap& bitmap, bool hasMipmaps = false);

    /// Replaces a rectangle with tightly packed bytes of GL_RGBA or GL_RED.
    void Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels, GLenum layout = GL_RGBA);
    void SetParameter(GLenum name, GLint value);
    void SetRepeating();
    void Bind(int unit = 0) const;

    GLuint Id() const { return _handle.Id(); }
    glm::ivec2 Size() const { return _size; }

private:
    Handle _handle{glGenTextures, glDeleteTextures};
    glm::ivec2 _size;
};

}  // namespace engine::gl
