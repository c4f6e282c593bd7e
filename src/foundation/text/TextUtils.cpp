#include "foundation/text/TextUtils.h"

#include "engine/localization/Localization.h"
#include "foundation/math/MathA.h"
#include "foundation/text/NumberCulture.h"

namespace foundation::TextUtils {
namespace {

constexpr std::array NUMBER_LETTERS{"K", "M", "B", "t", "q", "Q", "s", "S", "O", "N", "d", "U", "D", "T"};
constexpr int MaxDecimals = 15;
// A value a hair below a power of ten counts as that power.
constexpr double ExponentTolerance = 4.999999969612645e-9;

/// Halves go away from zero, also those that binary fractions store a hair too low, such as 1.005.
double RoundToHundredths(double positive) {
    return std::round(positive * 100 * (1 + 1e-15)) / 100;
}

}  // namespace

std::string DoubleToShortString(double value, int midpointRounding) {
    if (midpointRounding < 0 || midpointRounding > MaxDecimals) {
        throw std::invalid_argument(fmt::format("Cannot round to {} decimals", midpointRounding));
    }
    if (value < 1000 || !std::isfinite(value)) {
        // Adding zero turns -0 into 0.
        return fmt::format("{:.15g}", MathA::RoundToDecimals(value, midpointRounding) + 0.0);
    }
    const int exponent = static_cast<int>(std::log10(value) + ExponentTolerance);
    const int group = std::min<int>(exponent / 3, NUMBER_LETTERS.size());
    const double shown = RoundToHundredths(value / std::pow(10.0, 3 * group));
    return WithDeviceSeparator(fmt::format("{:.15g}", shown)) + NUMBER_LETTERS[group - 1];
}

std::string WithDeviceSeparator(std::string number) {
    if (const auto* culture = World::Find<NumberCulture>())
        std::ranges::replace(number, '.', culture->DecimalSeparator);
    return number;
}

std::string WithTextSeparator(std::string number) {
    if (const auto* texts = World::Find<Localization>()) {
        std::ranges::replace(number, '.', NumberCulture::DecimalSeparatorOf(texts->Language()));
    }
    return number;
}

}  // namespace foundation::TextUtils
