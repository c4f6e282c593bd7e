#pragma once

/// The compact number text of currencies and stats.
namespace foundation::TextUtils {

/// Below 1000 the value rounded to `midpointRounding` decimals; from there on "1.5K", "1.23M" and so on, with the
/// decimal separator of the device.
std::string DoubleToShortString(double value, int midpointRounding = 0);

template <class T>
    requires std::is_arithmetic_v<T>
std::string ToShortString(T value, int midpointRounding = 0) {
    return DoubleToShortString(static_cast<double>(value), midpointRounding);
}

/// Replaces the decimal point of a formatted number by the device's decimal separator.
std::string WithDeviceSeparator(std::string number);

/// Replaces the decimal point of a formatted number by the one of the language that the texts are in: "0,5" in
/// Russian, whatever the device's own habit.
std::string WithTextSeparator(std::string number);

}  // namespace foundation::TextUtils
