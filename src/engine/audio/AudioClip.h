#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// A sound file, left unread until it is needed: a WAV is then loaded whole, an Ogg is streamed.
class AudioClip {
public:
    /// Throws when there is no such file.
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }
    bool IsStreamed() const { return _file.extension() == ".ogg"; }
    /// In seconds.
    float Length() const;

private:
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

}  // namespace engine
