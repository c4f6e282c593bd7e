/*
 * Keeps the player's choice about haptics in the preferences and copies it into the device's own
 * switch, so that the two change together.
 */
#include "foundation/vibration/VibrationsUtility.h"

#include "engine/platform/Preferences.h"
#include "foundation/preferences/PreferencesOps.h"

namespace foundation {

VibrationsUtility::VibrationsUtility() {
    // A missing key counts as on. The result is written back, so the key exists from then on.
    SetVibrationsActive(!Preferences::Get().HasKey(VibrationActivityPrefName) || IsVibrationsActive());
}

bool VibrationsUtility::IsVibrationsActive() const {
    return PreferencesOps::GetBool(VibrationActivityPrefName);
}

void VibrationsUtility::SetVibrationsActive(bool isActive) {
    PreferencesOps::SetBool(VibrationActivityPrefName, isActive);
    Device::Get().AreHapticsActive = isActive;
}

}  // namespace foundation
