#pragma once

#include "kit/data/DataTool.h"
#include "kit/data/ProgressModel.h"

namespace kit::DataLoader {

/// What became of the file that a model is written to.
enum class FileState {
    /// Read, or missing.
    Sound,
    /// To be set aside before the first write.
    Damaged,
    /// There but not readable now, so never written over: it may be readable at the next start.
    Unreadable,
};

struct Result {
    std::unique_ptr<ProgressModel> Model;
    FileState File = FileState::Sound;
    /// The model's own file cannot be read, so the model comes from its interim file and is written there.
    bool IsInterim = false;
    /// When the model is written to its own file: what became of the interim file beside it, which is set aside once
    /// that file is written, unless it cannot be read.
    FileState Interim = FileState::Sound;
};

/// Reads one model. A file that is there but cannot be read is left as it is, and the interim file beside it stands in
/// for it until it can be read again. A file that is missing or damaged while an interim one is beside it gives what
/// the interim one holds, and one that cannot be read is left as it is, as is the model's own file. Otherwise a
/// missing, unreadable or damaged file gives a default instance.
Result LoadProgressJson(const DataTool& tool, const ProgressModelType& type);

}  // namespace kit::DataLoader
