/*
 * Appends analytics events to a size-limited file and reads them back. Append builds the line on
 * the caller's side and hands it to the file writer, whose thread runs Record. Record appends
 * while the line fits and otherwise rewrites the file with its newer part. A failure comes back to
 * Append's callback, which logs it.
 */
#include "services/local/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"

namespace services {
namespace {

/// On the writer's thread.
void Record(const std::filesystem::path& path, const std::string& line) {
    // Taking an error code keeps file_size from throwing when the file does not exist yet.
    std::error_code unmeasured;
    const auto size = std::filesystem::file_size(path, unmeasured);
    // The usual path, which never reads the file. The extra 1 is the newline.
    if (!unmeasured && size + line.size() + 1 <= AnalyticsLog::MaxBytes) return AppendLine(path, line);
    const StoredFile file = ReadStoredFile(path);
    using enum StoredFile::Kind;
    if (file.State == Missing) return AppendLine(path, line);
    // What is not a file, or cannot be read, is not written over: the event is lost, and the log is trimmed once it
    // can be read.
    if (file.State == NotAFile) {
        const bool isFolder = std::filesystem::is_directory(path, unmeasured);
        const auto why = isFolder ? std::errc::is_a_directory : std::errc::invalid_argument;
        throw std::system_error(std::make_error_code(why), "The log " + path.string() + " is not a file");
    }
    if (file.State == Unreadable) throw std::system_error(file.Error, "Cannot read " + path.string());
    const std::string_view whole = WholeLines(file.Contents);
    // The size may have been unknown: only what was read shows that the log is full.
    if (whole.size() + line.size() + 1 <= AnalyticsLog::MaxBytes) return AppendLine(path, line);
    // Cuts at a line's end so that no event is split. With 262,100 bytes of whole lines the search
    // starts at 262,100 - 131,072 = 131,028, and at most 131,071 bytes after the newline found are
    // kept. When there are no whole lines, nothing is found and the new line stands alone.
    const size_t cut = whole.find('\n', whole.size() - std::min(whole.size(), AnalyticsLog::MaxBytes / 2));
    WriteFileAtomically(path, fmt::format("{}{}\n", cut == whole.npos ? "" : whole.substr(cut + 1), line));
}

}  // namespace

AnalyticsLog::AnalyticsLog() : _path(DataPath("analytics.jsonl")) {}

void AnalyticsLog::Append(std::string_view backEnd, std::string_view eventName, Json parameters) {
    // Whole seconds: the integer division drops the fraction.
    const int64_t unixTime = (Time::UtcTicks() - Time::UnixEpochTicks) / Time::TicksPerSecond;
    const Json event = Json::Object(
        {{"time", unixTime}, {"backend", backEnd}, {"event", eventName}, {"parameters", std::move(parameters)}});
    // The path and the line are captured by value because the change runs later, on another
    // thread.
    FileWriter::Change([path = _path, line = event.Dump()] { Record(path, line); }, *this,
                       [name = std::string(eventName)](const std::system_error* failure) {
                           if (failure) Log::Warning("Cannot record the event {}: {}", name, failure->what());
                       });
}

std::vector<Json> AnalyticsLog::ReadEvents() const {
    // No file reads as no events.
    const std::string text = ReadFile(_path).value_or("");
    std::vector<Json> events;
    std::string_view lines = WholeLines(text);
    for (size_t end; (end = lines.find('\n')) != lines.npos; lines.remove_prefix(end + 1)) {
        events.push_back(Json::Parse(lines.substr(0, end), _path.filename().string()));
    }
    return events;
}

}  // namespace services
