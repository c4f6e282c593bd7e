#pragma once

#include "engine/data/Files.h"
#include "kit/data/DataSecurity.h"

namespace kit {

/// Where and how the save files are kept.
struct DataTool {
    static constexpr std::string_view Extension = ".mvd";
    static constexpr std::string_view InterimExtension = ".interim";

    std::filesystem::path PathOf(const std::string& modelName) const {
        return (ModelDirectoriesPath / modelName).concat(Extension);
    }
    /// Beside the file, and in its place while the file is there but cannot be read: "CountServiceModel.mvd.interim".
    std::filesystem::path InterimPathOf(const std::string& modelName) const {
        return PathOf(modelName).concat(InterimExtension);
    }

    std::filesystem::path ModelDirectoriesPath = DataPath("Data/Models");
    std::filesystem::path ModelDebugDirectoriesPath = DataPath("Debug/Models");
    DataSecurity Security{0xA7};
};

}  // namespace kit
