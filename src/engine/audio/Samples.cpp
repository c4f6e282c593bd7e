/*
 * Reads WAV files through SDL and writes them by hand, both for 16-bit samples only. Either way
 * the samples pass as raw bytes, which is why the byte order is checked at compile time.
 */
#include "engine/audio/Samples.h"

#include <SDL.h>

#include <bit>
#include <fstream>

namespace engine {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

Samples ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size))
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));
    // Frees SDL's memory on every way out, including the throw below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16LSB || format.channels > 2)
        throw std::runtime_error(file.string() + " is not 16-bit mono or stereo");
    const auto* values = reinterpret_cast<const std::int16_t*>(bytes);
    // The size is in bytes, two to a value.
    return {format.channels, format.freq, {values, values + size / sizeof(std::int16_t)}};
}

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream stream(file, std::ios::binary);
    // Writes each number at the size of its type, so the types of the constants and casts below
    // decide the layout of the header.
    const auto write = [&stream]<class... Number>(Number... numbers) {
        (stream.write(reinterpret_cast<const char*>(&numbers), sizeof(Number)), ...);
    };
    // The 36 bytes are what follows the size field besides the samples: 4 for WAVE, 8 + 16 for the
    // format chunk and 8 for the head of the data chunk.
    constexpr std::uint32_t HeaderSize = 36, FormatSize = 16;
    constexpr std::uint16_t Uncompressed = 1, Bits = 16;
    const auto size = static_cast<std::uint32_t>(std::span(samples.Values).size_bytes());
    const auto channels = static_cast<std::uint16_t>(samples.Channels);
    const auto frameSize = static_cast<std::uint16_t>(channels * Bits / 8);
    const auto rate = static_cast<std::uint32_t>(samples.Rate);

    stream << "RIFF";
    write(HeaderSize + size);
    stream << "WAVEfmt ";
    write(FormatSize, Uncompressed, channels, rate, rate * frameSize, frameSize, Bits);
    stream << "data";
    write(size);
    stream.write(reinterpret_cast<const char*>(samples.Values.data()), size);
    // A stream that has failed stays failed, so this one check also covers the opening and every
    // write above.
    if (!stream.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace engine
