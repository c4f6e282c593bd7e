#pragma once

#include "engine/math/Vectors.h"

#include <filesystem>
#include <vector>

namespace engine {

/// RGBA pixels in memory, the top row first.
struct Bitmap {
    glm::ivec2 Size;
    std::vector<glm::u8vec4> Pixels;

    Bitmap() = default;
    /// A transparent bitmap.
    explicit Bitmap(glm::ivec2 size) : Size(size), Pixels(static_cast<size_t>(size.x) * size.y) {}
    /// Reads a PNG file; throws when that fails.
    static Bitmap Load(const std::filesystem::path& file);
    /// Writes a PNG file; throws when that fails.
    void Save(const std::filesystem::path& file) const;

    glm::u8vec4& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Size.x + x]; }
    const glm::u8vec4& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Size.x + x]; }

    /// Copies another bitmap, which must fit, into this one.
    void Paste(const Bitmap& other, glm::ivec2 corner);
    /// Multiplies the colours by their alpha, so that filtering leaves no dark rims.
    void Premultiply();
};

}  // namespace engine
