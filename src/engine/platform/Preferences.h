#pragma once

#include "engine/core/World.h"
#include "engine/data/Json.h"

namespace engine {

/// The key-value store in the data folder. A change reaches the file by the end of its frame.
/// A value of another type than the one asked for reads as the fallback.
class Preferences : public System {
public:
    Preferences();
    ~Preferences() override;
    static Preferences& Get() { return World::Get<Preferences>(); }

    bool HasKey(std::string_view key) const { return _values.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteAll();

    /// Writes the changes now. A failed write is logged and tried again later. A damaged file, or a folder in its
    /// place, is first set aside, while one that cannot be read is not written over until the next start.
    void Save();

private:
    void Set(std::string_view key, Json value);
    void Fail(const std::system_error& error);

    Json _values = Json::Object();
    bool _isChanged = false;
    bool _isFileDamaged = false;
    bool _isFileUnreadable = false;
    std::optional<double> _retryTime;
};

}  // namespace engine
