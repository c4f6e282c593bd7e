/*
 * Checks on construction that the sound file exists, and measures its length on the first request,
 * keeping the result for later calls.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggStream.h"

namespace engine {

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    if (!std::filesystem::is_regular_file(_file)) throw std::runtime_error("No sound file " + _file.string());
}

float AudioClip::Length() const {
    if (!_length) _length = IsStreamed() ? OggStream(_file).Length() : ReadWav(_file).Length();
    return *_length;
}

}  // namespace engine
