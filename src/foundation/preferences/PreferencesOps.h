#pragma once

#include "engine/math/Vectors.h"

/// Flags, vectors and dates in the preferences store. What is missing reads as zero.
namespace foundation::PreferencesOps {

bool GetBool(std::string_view name);
void SetBool(std::string_view name, bool value);

Vec3 GetVector3(const std::string& name);
std::optional<Vec3> TryGetVector3(const std::string& name);
void SetVector3(const std::string& name, Vec3 value);

/// In wall-clock ticks, to the second.
int64_t GetDateTime(std::string_view key);
void SetDateTime(std::string_view key, int64_t ticks);

}  // namespace foundation::PreferencesOps
