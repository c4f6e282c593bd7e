#include "services/local/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"

namespace services {

AnalyticsLog::AnalyticsLog() : _path(DataPath("analytics.jsonl")) {}

void AnalyticsLog::Append(std::string_view backEnd, std::string_view eventName, Json parameters) try {
    const int64_t unixTime = (Time::UtcTicks() - Time::UnixEpochTicks) / Time::TicksPerSecond;
    const Json event = Json::Object(
        {{"time", unixTime}, {"backend", backEnd}, {"event", eventName}, {"parameters", std::move(parameters)}});
    const std::string line = event.Dump() + '\n';
    MakeRoomFor(line.size());

    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(_path, std::ios::app | std::ios::binary);
    file << line << std::flush;
} catch (const std::system_error& error) {
    Log::Warning("Cannot record the event {}: {}", eventName, error.what());
}

void AnalyticsLog::MakeRoomFor(size_t bytes) const {
    std::error_code missing;
    const auto size = std::filesystem::file_size(_path, missing);
    if (missing || size + bytes <= MaxBytes) return;
    const std::string lines = ReadFile(_path).value_or("");
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), MaxBytes / 2));
    WriteFileAtomically(_path, cut == lines.npos ? "" : lines.substr(cut + 1));
}

}  // namespace services
