#pragma once

#include "engine/core/Tracked.h"
#include "engine/data/Json.h"

namespace services {

/// analytics.jsonl in the data folder: one line of JSON per event. When it is full its older half is dropped.
class AnalyticsLog : public Tracked {
public:
    static constexpr size_t MaxBytes = 256 * 1024;

    AnalyticsLog();

    /// Recorded in order and on the writer's thread, so that no frame waits for the disk. An event that cannot be
    /// written is lost, with a warning.
    void Append(std::string_view backEnd, std::string_view eventName, Json parameters);
    /// The events recorded so far, without a last one that a crash cut short.
    std::vector<Json> ReadEvents() const;

private:
    std::filesystem::path _path;
};

}  // namespace services
