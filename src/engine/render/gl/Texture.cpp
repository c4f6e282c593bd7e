/*
 * Creates 2D textures with storage of fixed size and format and fills them from pixels. Each
 * method that changes a texture binds it first and leaves it bound.
 */
#include "engine/render/gl/Texture.h"

#include <bit>

namespace engine::gl {

Texture::Texture(glm::ivec2 size, GLenum format, int levels) : _size(size) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    SetParameter(GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SetParameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    SetParameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Counts the levels down to a single pixel: a larger side of 256 or 300 gives 9.
Texture::Texture(const Bitmap& bitmap, bool hasMipmaps)
    : Texture(bitmap.Size, GL_RGBA8,
              hasMipmaps
                  ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(bitmap.Size.x, bitmap.Size.y))))
                  : 1) {
    Update({0, 0}, bitmap.Size, bitmap.Pixels.data());
    // Works on the texture that Update left bound, and needs the pixels of level 0 in place.
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels, GLenum layout) {
    Bind();
    // GL otherwise expects rows padded to 4 bytes and would misread, say, rows of 5 one-byte
    // pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetParameter(GLenum name, GLint value) {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, name, value);
}

void Texture::SetRepeating() {
    SetParameter(GL_TEXTURE_WRAP_S, GL_REPEAT);
    SetParameter(GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// The unit stays active, so later texture calls act on it.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

}  // namespace engine::gl
