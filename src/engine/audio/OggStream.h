#pragma once

#include <memory>

#include "engine/audio/Samples.h"

struct stb_vorbis;

namespace engine {

/// Decodes an Ogg file piece by piece.
class OggStream {
public:
    explicit OggStream(const std::filesystem::path& file);

    float Length() const;
    void Seek(float seconds);
    /// The next piece: shorter at the end of the file, empty after it.
    Samples Read(float seconds);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
};

}  // namespace engine
