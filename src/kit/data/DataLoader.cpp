#include "kit/data/DataLoader.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace kit::DataLoader {
namespace {

Result Load(const DataTool& tool, const ProgressModelType& type, bool isInterim) {
    const std::string name = TypeName(*type.Type);
    const std::filesystem::path path = isInterim ? tool.InterimPathOf(name) : tool.PathOf(name);
    const std::string_view file = isInterim ? "Interim file" : "File";
    const auto damaged = [&](std::string_view reason) {
        Log::Info("Corrupted {}data for [{}], set default data. \n {}", isInterim ? "interim " : "", name, reason);
        return Result{.Model = type.Create(), .File = FileState::Damaged, .IsInterim = isInterim};
    };
    StoredFile stored = ReadStoredFile(path);
    switch (stored.State) {
        case StoredFile::Kind::Missing:
            Log::Info("{} for [{}] not found, applied default data", file, name);
            return {.Model = type.Create(), .IsInterim = isInterim};
        case StoredFile::Kind::Unreadable:
            if (isInterim) {
                Log::Warning("Interim file for [{}] cannot be read either, set default data. Neither file is written "
                             "until the next start: {}",
                             name, stored.Error.message());
            } else {
                Log::Warning("File for [{}] cannot be read, and is left as it is: {}. Until it can be, {} stands in "
                             "for it",
                             name, stored.Error.message(), tool.InterimPathOf(name).filename().string());
            }
            return {.Model = type.Create(), .File = FileState::Unreadable, .IsInterim = isInterim};
        case StoredFile::Kind::NotAFile: return damaged("It is not a file");
        case StoredFile::Kind::Read: break;
    }
    try {
        const Json json = Json::Parse(tool.Security.Decrypt(std::move(stored.Contents)), path.filename().string());
        json.Check(json.IsObject(), "expected an object");
        auto model = type.Create();
        model->Deserialize(json);
        Log::Info("{} for [{}] found, data applied", file, name);
        return {.Model = std::move(model), .IsInterim = isInterim};
    } catch (const std::exception& error) {
        return damaged(error.what());
    }
}

}  // namespace

Result LoadProgressJson(const DataTool& tool, const ProgressModelType& type) {
    Result own = Load(tool, type, false);
    return own.File == FileState::Unreadable ? Load(tool, type, true) : std::move(own);
}

}  // namespace kit::DataLoader
