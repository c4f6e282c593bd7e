/*
 * Holds the values in memory as one JSON object and writes the whole of it out after a change. The
 * constructor reads the file and notes whether it is damaged or unreadable, which decides how Save
 * treats it later. Save runs in the Destruction phase, on a change of the pause state and in the
 * destructor. A failed write comes back through Fail, which marks the values as changed again and
 * sets the time of the next try.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/platform/Lifecycle.h"

namespace engine {

namespace {
constexpr std::string_view FileName = "preferences.json";
constexpr double RetryInterval = 2;
}  // namespace

Preferences::Preferences() {
    StoredFile file = ReadStoredFile(DataPath(FileName));
    if (file.State == StoredFile::Kind::Unreadable) {
        _isFileUnreadable = true;
        Log::Warning("The preferences cannot be read, using defaults. They are left as they are, and not saved over "
                     "until the next start: {}",
                     file.Error.message());
    } else if (file.State == StoredFile::Kind::NotAFile) {
        // Every write would fail on it.
        _isFileDamaged = true;
        Log::Warning("The preferences are not a file, using defaults");
    } else if (file.State == StoredFile::Kind::Read) {
        try {
            Json values = Json::Parse(file.Contents, FileName);
            values.Check(values.IsObject(), "expected an object");
            // Reached only after the text has parsed and passed the check. Until then _values is
            // the empty object, so the defaults hold.
            _values = std::move(values);
        } catch (const JsonError& error) {
            _isFileDamaged = true;
            Log::Warning("The preferences are damaged, using defaults: {}", error.what());
        }
    }
    // After a failure at 10 s the frames stop trying until 12 s. With no failure pending the time
    // counts as 0 and holds nothing back. A pause and the destructor do not wait for it.
    World::At(Phase::Destruction).Subscribe(this, [this] {
        if (Time::RealtimeSinceStartup() >= _retryTime.value_or(0)) Save();
    });
    Lifecycle::Get().PauseChanged.Subscribe(this, &Preferences::Save);
}

Preferences::~Preferences() {
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    // A number too large for an int, such as 3000000000, reads as the fallback and is not cut
    // down.
    const bool isInt = value && value->GetKind() == Json::Kind::Integer && std::in_range<int>(value->AsInteger());
    return isInt ? value->As<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = _values.Find(key);
    // Converting a double beyond a float's range is undefined, so 1e39 reads as the fallback.
    const bool isFloat = value && value->IsNumber() && std::abs(value->AsNumber()) <= std::numeric_limits<float>::max();
    return isFloat ? value->As<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : fallback;
}

void Preferences::DeleteAll() {
    _values = Json::Object();
    _isChanged = true;
}

void Preferences::Set(std::string_view key, Json value) {
    // Setting the value that is already there causes no write.
    if (const Json* current = _values.Find(key); current && *current == value) return;
    _values.Set(std::string(key), std::move(value));
    _isChanged = true;
}

void Preferences::Save() {
    if (!_isChanged || _isFileUnreadable) return;
    // Cleared before the write, so that Fail, or a Set made before the outcome is known, can raise
    // it again.
    _isChanged = false;
    try {
        // If this throws, _isFileDamaged stays true and the next save tries to move the file again
        // before writing.
        if (_isFileDamaged) SetDamagedFileAside(DataPath(FileName));
        _isFileDamaged = false;
    } catch (const std::system_error& error) {
        return Fail(error);
    }
    FileWriter::Write(DataPath(FileName), _values.Dump(2), *this, [this](const std::system_error* failure) {
        if (failure) return Fail(*failure);
        _retryTime.reset();
    });
}

void Preferences::Fail(const std::system_error& error) {
    // Only the first failure in a row is logged, as _retryTime stays set until a write succeeds.
    if (!_retryTime) Log::Warning("The preferences are not saved yet: {}", error.what());
    _retryTime = Time::RealtimeSinceStartup() + RetryInterval;
    _isChanged = true;
}

}  // namespace engine
