/*
 * Writes a model's serialized text, scrambled, to the one path chosen at construction. A save
 * first moves a damaged file out of the way, then hands the bytes to FileWriter, whose callback
 * either reports the failure or retires the interim file. Errors from preparing and from writing
 * both end in Fail, which raises Failed so that the model can ask again.
 */
#include "kit/data/DataSaver.h"

#include "engine/core/Log.h"
#include "engine/data/FileWriter.h"

namespace kit {

using DataLoader::FileState;

// An empty _unusedInterim means there is nothing to retire, either because the interim file is
// itself the target or because it cannot be read.
DataSaver::DataSaver(const DataTool& tool, const std::string& modelName, const DataLoader::Result& loaded)
    : _path(loaded.IsInterim ? tool.InterimPathOf(modelName) : tool.PathOf(modelName)),
      _unusedInterim(loaded.IsInterim || loaded.Interim == FileState::Unreadable ? std::filesystem::path()
                                                                                 : tool.InterimPathOf(modelName)),
      _security(tool.Security),
      _file(loaded.File),
      _isUnusedInterimDamaged(loaded.Interim == FileState::Damaged) {}

void DataSaver::SaveProgressData(std::string json) {
    if (_file == FileState::Unreadable) return Refuse();
    try {
        if (!_isPrepared) Prepare();
    } catch (const std::system_error& error) {
        return Fail(error);
    }
    FileWriter::Write(_path, _security.Encrypt(std::move(json)), *this, [this](const std::system_error* failure) {
        if (failure) return Fail(*failure);
        SetUnusedInterimAside();
    });
}

// The first refusal raises Failed, which makes the model pending once more; the retry then returns
// silently here, which ends the cycle.
void DataSaver::Refuse() {
    // Nothing changes that before the next start, so it is told once.
    if (std::exchange(_isRefusalTold, true)) return;
    Fail(
        std::system_error(std::make_error_code(std::errc::io_error),
                          fmt::format("Neither {0} nor the file that it stands in for is written until the next start, "
                                      "since {0} cannot be read",
                                      _path.filename().string())));
}

void DataSaver::Prepare() {
    // If this throws, _isPrepared stays false and nothing is written, so the next save tries again
    // to move the damaged file.
    if (_file == FileState::Damaged) SetDamagedFileAside(_path);
    _file = FileState::Sound;
    _isPrepared = true;
}

void DataSaver::SetUnusedInterimAside() {
    if (_unusedInterim.empty()) return;
    try {
        if (_isUnusedInterimDamaged) {
            SetDamagedFileAside(_unusedInterim);
        } else if (const auto aside = SetFileAside(_unusedInterim, "old"); !aside.empty()) {
            Log::Info("{} is written again, so {}, which stood in for it while it could not be read, is kept as {}",
                      _path.filename().string(), _unusedInterim.filename().string(), aside.filename().string());
        }
        // Reached only without an exception; otherwise the path is kept and the next successful
        // write tries again.
        _unusedInterim.clear();
    } catch (const std::system_error& error) {
        // Harmless while it stays: beside a model's own file that reads, it is not read.
        Log::Warning("{} is not needed any more, but cannot be set aside yet: {}", _unusedInterim.filename().string(),
                     error.what());
    }
}

void DataSaver::Fail(const std::system_error& error) {
    std::printf("Error saving data: %s\n", error.what());
    std::fflush(stdout);
    Failed.Raise();
}

}  // namespace kit
