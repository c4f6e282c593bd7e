#pragma once

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace model {

/// The records of a saved list, each made by `read`. One that cannot be read is skipped with a warning, so that it
/// does not take the others with it.
template <class Read>
auto ReadRecords(const Json& owner, std::string_view key, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> records;
    const Json* list = owner.Find(key);
    if (!list || list->IsNull()) return records;
    for (const Json& item : list->Items()) {
        try {
            records.push_back(read(item));
        } catch (const std::exception& error) {
            Log::Warning("Skipped a saved record of {}: {}", key, error.what());
        }
    }
    return records;
}

template <class Record, class Write>
Json WriteRecords(const std::vector<Record>& records, Write write) {
    Json list = Json::Array();
    for (const Record& record : records) list.Push(write(record));
    return list;
}

}  // namespace model
