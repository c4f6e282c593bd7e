#include "kit/data/DataLoader.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace kit::DataLoader {
namespace {

Result Damaged(const std::string& name, const ProgressModelType& type, std::string_view reason) {
    Log::Info("Corrupted data for [{}], set default data. \n {}", name, reason);
    return {.Model = type.Create(), .File = FileState::Damaged};
}

}  // namespace

Result LoadProgressJson(const DataTool& tool, const ProgressModelType& type) {
    const std::string name = TypeName(*type.Type);
    const std::filesystem::path path = tool.PathOf(name);
    StoredFile file = ReadStoredFile(path);
    switch (file.State) {
        case StoredFile::Kind::Missing:
            Log::Info("File for [{}] not found, applied default data", name);
            return {type.Create()};
        case StoredFile::Kind::Unreadable:
            Log::Warning("File for [{}] cannot be read, set default data. It is left as it is, and not saved over "
                         "until the next start: {}",
                         name, file.Error.message());
            return {.Model = type.Create(), .File = FileState::Unreadable};
        case StoredFile::Kind::NotAFile: return Damaged(name, type, "It is not a file");
        case StoredFile::Kind::Read: break;
    }
    try {
        const Json json = Json::Parse(tool.Security.Decrypt(std::move(file.Contents)), path.filename().string());
        json.Check(json.IsObject(), "expected an object");
        auto model = type.Create();
        model->Deserialize(json);
        Log::Info("File for [{}] found, data applied", name);
        return {std::move(model)};
    } catch (const std::exception& error) {
        return Damaged(name, type, error.what());
    }
}

}  // namespace kit::DataLoader
