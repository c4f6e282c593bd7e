#include "kit/data/DataLoader.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace kit::DataLoader {

Result LoadProgressJson(const DataTool& tool, const ProgressModelType& type) {
    const std::string name = TypeName(*type.Type);
    const std::filesystem::path path = tool.PathOf(name);
    if (std::error_code error; std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found) {
        Log::Info("File for [{}] not found, applied default data", name);
        return {type.Create()};
    }
    try {
        std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) throw std::runtime_error("The file cannot be read");
        const Json json = Json::Parse(tool.Security.Decrypt(std::move(*bytes)), path.filename().string());
        json.Check(json.IsObject(), "expected an object");
        auto model = type.Create();
        model->Deserialize(json);
        Log::Info("File for [{}] found, data applied", name);
        return {std::move(model)};
    } catch (const std::exception& error) {
        Log::Info("Corrupted data for [{}], set default data. \n {}", name, error.what());
        return {.Model = type.Create(), .IsFileDamaged = true};
    }
}

}  // namespace kit::DataLoader
