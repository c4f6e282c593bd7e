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
    if (const auto text = ReadFile(DataPath(FileName))) {
        try {
            Json values = Json::Parse(*text, FileName);
            values.Check(values.IsObject(), "expected an object");
            _values = std::move(values);
        } catch (const JsonError& error) {
            Log::Warning("The preferences are damaged, using defaults: {}", error.what());
        }
    }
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
    const bool isInt = value && value->GetKind() == Json::Kind::Integer && std::in_range<int>(value->AsInteger());
    return isInt ? value->As<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = _values.Find(key);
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
    if (const Json* current = _values.Find(key); current && *current == value) return;
    _values.Set(std::string(key), std::move(value));
    _isChanged = true;
}

void Preferences::Save() {
    if (!_isChanged) return;
    _isChanged = false;
    FileWriter::Write(DataPath(FileName), _values.Dump(2), *this, [this](const std::system_error* failure) {
        if (!failure) return _retryTime.reset();
        if (!_retryTime) Log::Warning("The preferences are not saved yet: {}", failure->what());
        _retryTime = Time::RealtimeSinceStartup() + RetryInterval;
        _isChanged = true;
    });
}

}  // namespace engine
