/*
 * Wraps the stb_vorbis decoder, which keeps the reading position between calls, so each Read goes
 * on where the last Read or Seek left off.
 */
#include "engine/audio/OggStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

OggStream::OggStream(const std::filesystem::path& file)
    : _decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!_decoder) throw std::runtime_error("Cannot read " + file.string());
}

float OggStream::Length() const {
    return stb_vorbis_stream_length_in_seconds(_decoder.get());
}

void OggStream::Seek(float seconds) {
    const auto rate = static_cast<float>(stb_vorbis_get_info(_decoder.get()).sample_rate);
    stb_vorbis_seek(_decoder.get(), static_cast<unsigned>(seconds * rate));
}

Samples OggStream::Read(float seconds) {
    const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
    // Two channels at most, as the output's buffers are either mono or stereo.
    Samples piece{.Channels = std::min(info.channels, 2), .Rate = static_cast<int>(info.sample_rate)};
    // Cut to whole frames before the channels are counted: 0.25 seconds at 22050 is 5512 frames,
    // or 11024 values in stereo.
    piece.Values.resize(static_cast<size_t>(seconds * piece.Rate) * piece.Channels);
    // Takes the room in values but returns frames per channel, hence the multiplication below. At
    // the end of the file it returns 0.
    const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), piece.Channels, piece.Values.data(),
                                                                static_cast<int>(piece.Values.size()));
    piece.Values.resize(frames * piece.Channels);
    return piece;
}

}  // namespace engine
