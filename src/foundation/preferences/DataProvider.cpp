/*
 * Passes each read and write on to the shared Preferences, holding no state of its own. The two
 * append methods read, add and write back through the getters and setters here, so an absent key
 * counts as zero. Only AllClear also calls Save.
 */
#include "foundation/preferences/DataProvider.h"

#include "engine/platform/Preferences.h"

namespace foundation {

std::string DataProvider::GetString(std::string_view key) const {
    return Preferences::Get().GetString(key);
}

void DataProvider::SetString(std::string_view key, std::string_view value) {
    Preferences::Get().SetString(key, value);
}

float DataProvider::GetFloat(std::string_view key) const {
    return Preferences::Get().GetFloat(key);
}

void DataProvider::SetFloat(std::string_view key, float value) {
    Preferences::Get().SetFloat(key, value);
}

float DataProvider::AppendFloat(std::string_view key, float value) {
    const float sum = GetFloat(key) + value;
    SetFloat(key, sum);
    return sum;
}

int DataProvider::GetInt(std::string_view key) const {
    return Preferences::Get().GetInt(key);
}

void DataProvider::SetInt(std::string_view key, int value) {
    Preferences::Get().SetInt(key, value);
}

int DataProvider::AppendInt(std::string_view key, int value) {
    // The sum is taken in 64 bits, where it cannot overflow, and then wraps to int: 2147483647
    // plus 1 is stored as -2147483648.
    const auto sum = static_cast<int>(int64_t{GetInt(key)} + value);
    SetInt(key, sum);
    return sum;
}

void DataProvider::AllClear() {
    Preferences::Get().DeleteAll();
    Preferences::Get().Save();
}

}  // namespace foundation
