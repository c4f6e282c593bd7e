#include "kit/data/DataLoader.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace kit::DataLoader {
namespace {

/// A model, and whether it holds what its file held rather than defaults.
struct Loaded {
    Result Outcome;
    bool IsApplied = false;
    /// Why the file could not be read.
    std::error_code Error;
};

Loaded Unreadable(const ProgressModelType& type, std::error_code error, bool isInterim = true) {
    return {{.Model = type.Create(), .File = FileState::Unreadable, .IsInterim = isInterim}, false, error};
}

Loaded Load(const DataTool& tool, const ProgressModelType& type, bool isInterim) {
    const std::string name = TypeName(*type.Type);
    const std::filesystem::path path = isInterim ? tool.InterimPathOf(name) : tool.PathOf(name);
    const std::string_view file = isInterim ? "Interim file" : "File";
    const auto damaged = [&](std::string_view reason) {
        Log::Info("Corrupted {}data for [{}], set default data. \n {}", isInterim ? "interim " : "", name, reason);
        return Loaded{{.Model = type.Create(), .File = FileState::Damaged, .IsInterim = isInterim}};
    };
    StoredFile stored = ReadStoredFile(path);
    switch (stored.State) {
        case StoredFile::Kind::Missing:
            Log::Info("{} for [{}] not found, applied default data", file, name);
            return {{.Model = type.Create(), .IsInterim = isInterim}};
        case StoredFile::Kind::Unreadable: return Unreadable(type, stored.Error, isInterim);
        case StoredFile::Kind::NotAFile: return damaged("It is not a file");
        case StoredFile::Kind::Read: break;
    }
    try {
        const Json json = Json::Parse(tool.Security.Decrypt(std::move(stored.Contents)), path.filename().string());
        json.Check(json.IsObject(), "expected an object");
        auto model = type.Create();
        model->Deserialize(json);
        Log::Info("{} for [{}] found, data applied", file, name);
        return {{.Model = std::move(model), .IsInterim = isInterim}, true};
    } catch (const std::exception& error) {
        return damaged(error.what());
    }
}

}  // namespace

Result LoadProgressJson(const DataTool& tool, const ProgressModelType& type) {
    const std::string name = TypeName(*type.Type);
    const std::string interimName = tool.InterimPathOf(name).filename().string();
    Loaded own = Load(tool, type, false);
    if (own.Outcome.File == FileState::Unreadable) {
        Log::Warning("File for [{}] cannot be read, and is left as it is: {}. Until it can be, {} stands in for it",
                     name, own.Error.message(), interimName);
        Loaded interim = Load(tool, type, true);
        if (interim.Outcome.File == FileState::Unreadable) {
            Log::Warning("Interim file for [{}] cannot be read either, set default data. Neither file is written "
                         "until the next start: {}",
                         name, interim.Error.message());
        }
        return std::move(interim.Outcome);
    }
    // An interim file that is there, or may be, and whose state cannot be learned is one that cannot be read.
    const std::filesystem::path interimPath = tool.InterimPathOf(name);
    std::error_code unknown;
    if (LinkType(interimPath, unknown) == std::filesystem::file_type::not_found) return std::move(own.Outcome);
    if (own.IsApplied) {
        // Whatever it holds, it may be readable at a later start, and so is never set aside while it cannot be read.
        if (!unknown) {
            const StoredFile interim = ReadStoredFile(interimPath);
            if (interim.State != StoredFile::Kind::Unreadable) return std::move(own.Outcome);
            unknown = interim.Error;
        }
        Log::Warning("Interim file for [{}] cannot be read, and is left as it is: {}", name, unknown.message());
        own.Outcome.Interim = FileState::Unreadable;
        return std::move(own.Outcome);
    }
    // The file came back missing or damaged after it could not be read, or its first write since did not land: what
    // was earned meanwhile is the latest there is. It goes into the model's own file, and the interim one is set aside
    // once that write is on the disk.
    Loaded interim = unknown ? Unreadable(type, unknown) : Load(tool, type, true);
    if (interim.IsApplied) {
        Log::Info("File for [{}] is missing or damaged, so the progress kept in {} is applied, and is saved in its "
                  "place",
                  name, interimName);
        return {.Model = std::move(interim.Outcome.Model), .File = own.Outcome.File};
    }
    if (interim.Outcome.File == FileState::Unreadable) {
        // The interim may be readable at the next start, and it holds the latest progress: nothing may replace it.
        Log::Warning("File for [{}] is missing or damaged, and {}, which holds the progress made since, cannot be "
                     "read, set default data. Neither file is written until the next start: {}",
                     name, interimName, interim.Error.message());
        return std::move(interim.Outcome);
    }
    own.Outcome.Interim = interim.Outcome.File;
    return std::move(own.Outcome);
}

}  // namespace kit::DataLoader
