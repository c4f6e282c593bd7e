/*
 * Reads each asset named in contents.txt, where a missing one throws in ReadAsset, and tests
 * pictures and sounds by the marks of their format.
 */
#include "engine/data/AssetCheck.h"

#include <sstream>

#include "engine/data/Files.h"

namespace engine {

namespace {

bool IsWholeWav(std::string_view bytes) {
    constexpr size_t HeaderSize = 8;
    if (bytes.size() < HeaderSize || !bytes.starts_with("RIFF")) return false;
    size_t length = 0;
    // The length is little-endian, hence from byte 7 down to 4: 24 08 00 00 gives 0x824 = 2084, so
    // the file needs at least 2092 bytes.
    for (size_t i = HeaderSize; i-- > 4;) length = length << 8 | static_cast<uint8_t>(bytes[i]);
    return bytes.size() >= HeaderSize + length;
}

bool IsWhole(const std::string& name, std::string_view bytes) {
    if (name.ends_with(".png")) return bytes.starts_with("\x89PNG") && bytes.ends_with("IEND\xae\x42\x60\x82");
    if (name.ends_with(".wav")) return IsWholeWav(bytes);
    if (name.ends_with(".ogg")) return bytes.starts_with("OggS");
    return true;
}

}  // namespace

void CheckAssets() {
    std::istringstream names(ReadAsset("contents.txt"));
    for (std::string name; std::getline(names, name);) {
        if (!IsWhole(name, ReadAsset(name))) {
            throw std::runtime_error(fmt::format("The asset {} is damaged", AssetPath(name).string()));
        }
    }
}

}  // namespace engine
