#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A stretch of 16-bit sound with its channels interleaved.
struct Samples {
    int Channels = 2;
    int Rate = 44100;
    std::vector<std::int16_t> Values;

    /// In seconds.
    float Length() const { return static_cast<float>(Values.size()) / static_cast<float>(Channels * Rate); }
};

Samples ReadWav(const std::filesystem::path& file);
void WriteWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace engine
