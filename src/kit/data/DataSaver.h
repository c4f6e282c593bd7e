#pragma once

#include "engine/core/Event.h"
#include "kit/data/DataLoader.h"

namespace kit {

/// Writes the file of one model.
class DataSaver : public Tracked {
public:
    /// A damaged file is set aside under another name before the first write; an unreadable one is never written.
    DataSaver(const DataTool& tool, const std::string& modelName, DataLoader::FileState file);

    void SaveProgressData(std::string json);

    /// Raised when a write has failed; what was on disk is then still whole.
    Event<> Failed;

private:
    void Fail(const std::system_error& error);

    std::filesystem::path _path;
    DataSecurity _security;
    DataLoader::FileState _file;
};

}  // namespace kit
