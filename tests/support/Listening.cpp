/*
 * Makes tones and measures recordings of the mix. Record captures while its action runs, and the
 * measures then work on the interleaved 16-bit samples.
 */
#include "support/Listening.h"

#include <complex>
#include <numbers>

#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
constexpr double Turn = 2 * std::numbers::pi;
constexpr double FullScale = INT16_MAX;
}  // namespace

AudioClip MakeTone(const std::filesystem::path& folder, int hertz, float seconds) {
    Samples tone{.Channels = 1};
    for (int i = 0; i < std::lround(seconds * tone.Rate); ++i)
        tone.Values.push_back(static_cast<int16_t>(0.25 * FullScale * std::sin(Turn * hertz * i / tone.Rate)));
    // The sample count in the name keeps tones of one pitch but different lengths in separate
    // files.
    const std::filesystem::path file = folder / fmt::format("{}-{}.wav", hertz, tone.Values.size());
    WriteWav(file, tone);
    return AudioClip(file);
}

Samples Record(const std::function<void()>& action) {
    World::Get<AudioSystem>().StartCapture();
    action();
    return World::Get<AudioSystem>().StopCapture();
}

float AmplitudeOf(const Samples& recording, float hertz, int channel) {
    // A frame holds a left and a right sample, so this holds for stereo alone.
    const size_t frames = recording.Values.size() / 2;
    std::complex<double> sum;
    for (size_t i = 0; i < frames; ++i) {
        // The window keeps the recording's edges and other frequencies out of the result.
        const double window = 1 - std::cos(Turn * i / frames);
        sum += std::polar(window, Turn * hertz * i / recording.Rate) * (recording.Values[2 * i + channel] / FullScale);
    }
    // The window averages 1 and a sine of amplitude A correlates to A / 2, hence the doubling.
    return static_cast<float>(2 * std::abs(sum) / frames);
}

float Loudness(const Samples& recording) {
    double power = 0;
    for (const int16_t value : recording.Values) power += std::pow(value / FullScale, 2);
    // Ten times the logarithm of the mean square equals twenty times that of its root. A sine of
    // amplitude 0.25 gives about -15 dB, and silence minus infinity.
    return static_cast<float>(10 * std::log10(power / recording.Values.size()));
}

float Peak(const Samples& recording) {
    const auto [lowest, highest] = std::ranges::minmax(recording.Values);
    // Negated as an int, since 32768 does not fit the sample type. The recording must not be
    // empty.
    return static_cast<float>(std::max<int>(-lowest, highest) / FullScale);
}

}  // namespace engine
