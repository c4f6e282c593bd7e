#include "kit/data/DataSaver.h"

#include "engine/data/FileWriter.h"

namespace kit {

using DataLoader::FileState;

DataSaver::DataSaver(const DataTool& tool, const std::string& modelName, FileState file)
    : _path(tool.PathOf(modelName)), _security(tool.Security), _file(file) {}

void DataSaver::SaveProgressData(std::string json) {
    if (_file == FileState::Unreadable) return;
    try {
        if (_file == FileState::Damaged) SetDamagedFileAside(_path);
    } catch (const std::system_error& error) {
        return Fail(error);
    }
    _file = FileState::Sound;
    FileWriter::Write(_path, _security.Encrypt(std::move(json)), *this, [this](const std::system_error* failure) {
        if (failure) Fail(*failure);
    });
}

void DataSaver::Fail(const std::system_error& error) {
    std::printf("Error saving data: %s\n", error.what());
    std::fflush(stdout);
    Failed.Raise();
}

}  // namespace kit
