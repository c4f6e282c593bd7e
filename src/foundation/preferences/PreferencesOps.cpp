/*
 * Stores types that Preferences lacks as the ints, floats and strings that it has. A flag becomes
 * 1 or 0, a vector three floats under suffixed keys, and a date a text made by DateTimeExtensions.
 */
#include "foundation/preferences/PreferencesOps.h"

#include "engine/platform/Preferences.h"
#include "foundation/text/DateTimeExtensions.h"

namespace foundation::PreferencesOps {

constexpr std::string_view AxisLetters = "xyz";

bool GetBool(std::string_view name) {
    // Only 1 is true; any other stored number, such as 2, reads as false.
    return Preferences::Get().GetInt(name) == 1;
}

void SetBool(std::string_view name, bool value) {
    Preferences::Get().SetInt(name, value ? 1 : 0);
}

// The vector "pos" is read from the keys "posx", "posy" and "posz".
Vec3 GetVector3(const std::string& name) {
    Vec3 value;
    for (int axis = 0; axis < Vec3::length(); ++axis)
        value[axis] = Preferences::Get().GetFloat(name + AxisLetters[axis]);
    return value;
}

std::optional<Vec3> TryGetVector3(const std::string& name) {
    // The x key alone decides whether the vector exists; a missing y or z still reads as zero.
    if (!Preferences::Get().HasKey(name + AxisLetters.front())) return std::nullopt;
    return GetVector3(name);
}

void SetVector3(const std::string& name, Vec3 value) {
    for (int axis = 0; axis < Vec3::length(); ++axis)
        Preferences::Get().SetFloat(name + AxisLetters[axis], value[axis]);
}

int64_t GetDateTime(std::string_view key) {
    // An absent key gives empty text and so 0, but stored text of another form throws
    // std::invalid_argument.
    return DateTimeExtensions::ToDateTime(Preferences::Get().GetString(key));
}

void SetDateTime(std::string_view key, int64_t ticks) {
    Preferences::Get().SetString(key, DateTimeExtensions::ToSerializedString(ticks));
}

}  // namespace foundation::PreferencesOps
