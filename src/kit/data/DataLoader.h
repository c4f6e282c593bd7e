#pragma once

#include "kit/data/DataTool.h"
#include "kit/data/ProgressModel.h"

namespace kit::DataLoader {

/// What became of a model's file.
enum class FileState {
    /// Read, or missing.
    Sound,
    /// To be set aside before the first write.
    Damaged,
    /// There but not readable now, so never written over while the game runs: it may be readable at the next start.
    Unreadable,
};

struct Result {
    std::unique_ptr<ProgressModel> Model;
    FileState File = FileState::Sound;
};

/// Reads one model. A missing, unreadable or damaged file gives a default instance.
Result LoadProgressJson(const DataTool& tool, const ProgressModelType& type);

}  // namespace kit::DataLoader
