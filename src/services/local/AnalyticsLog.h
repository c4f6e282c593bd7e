#pragma once

#include "engine/data/Json.h"

namespace services {

/// analytics.jsonl in the data folder: one line of JSON per event. When it is full its older half is dropped.
class AnalyticsLog {
public:
    static constexpr size_t MaxBytes = 256 * 1024;

    AnalyticsLog();

    /// An event that cannot be written is lost, with a warning.
    void Append(std::string_view backEnd, std::string_view eventName, Json parameters);

private:
    void MakeRoomFor(size_t bytes) const;

    std::filesystem::path _path;
};

}  // namespace services
