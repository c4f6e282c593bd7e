#pragma once

#include "engine/platform/Device.h"

namespace foundation {

/// Plays haptic patterns, and remembers whether the player wants them. They are on until switched off.
class VibrationsUtility {
public:
    static constexpr std::string_view VibrationActivityPrefName = "VibrationActivityPref";

    VibrationsUtility();

    bool IsVibrationsActive() const;
    void SetVibrationsActive(bool isActive);
    void Vibrate(HapticPattern pattern) const { Device::Get().Vibrate(pattern); }
};

}  // namespace foundation
