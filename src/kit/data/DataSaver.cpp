#include "kit/data/DataSaver.h"

#include "engine/data/FileWriter.h"

namespace kit {

namespace fs = std::filesystem;

DataSaver::DataSaver(const DataTool& tool, const std::string& modelName, bool isFileDamaged)
    : _path(tool.PathOf(modelName)), _security(tool.Security), _isFileDamaged(isFileDamaged) {}

void DataSaver::SaveProgressData(std::string json) {
    try {
        if (_isFileDamaged) SetDamagedFileAside();
    } catch (const std::system_error& error) {
        return Fail(error);
    }
    _isFileDamaged = false;
    FileWriter::Write(_path, _security.Encrypt(std::move(json)), *this, [this](const std::system_error* failure) {
        if (failure) Fail(*failure);
    });
}

void DataSaver::Fail(const std::system_error& error) {
    std::printf("Error saving data: %s\n", error.what());
    std::fflush(stdout);
    Failed.Raise();
}

void DataSaver::SetDamagedFileAside() const {
    if (!fs::exists(fs::symlink_status(_path))) return;
    fs::path aside = _path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", _path.string(), number);
    fs::rename(_path, aside);
}

}  // namespace kit
