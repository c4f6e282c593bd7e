/*
 * Moves RGBA pictures between image files and memory, and copies and premultiplies them there; a
 * failed read or write is thrown as a runtime_error.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    glm::ivec2 size;
    // Four channels are forced whatever the file holds, to match u8vec4. The deleter returns the
    // buffer to stb_image even if allocating the bitmap throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!bytes)
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), stbi_failure_reason()));
    Bitmap bitmap(size);
    std::memcpy(&bitmap.Pixels.front().r, bytes.get(), bitmap.Pixels.size() * sizeof(glm::u8vec4));
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), Size.x, Size.y, 4, Pixels.data(), Size.x * 4)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

void Bitmap::Paste(const Bitmap& other, glm::ivec2 corner) {
    // Goes row by row because the two widths may differ; nothing is clipped.
    for (int y = 0; y < other.Size.y; ++y) std::copy_n(&other.At(0, y), other.Size.x, &At(corner.x, corner.y + y));
}

void Bitmap::Premultiply() {
    // Adding 127 rounds to the nearest: 200 at alpha 200 gives 40127 / 255 = 157, where 40000 /
    // 255 would give 156.
    for (glm::u8vec4& pixel : Pixels) pixel = glm::u8vec4((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
}

}  // namespace engine
