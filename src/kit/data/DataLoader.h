#pragma once

#include "kit/data/DataTool.h"
#include "kit/data/ProgressModel.h"

namespace kit::DataLoader {

struct Result {
    std::unique_ptr<ProgressModel> Model;
    bool IsFileDamaged = false;
};

/// Reads one model. A missing, unreadable or damaged file gives a default instance.
Result LoadProgressJson(const DataTool& tool, const ProgressModelType& type);

}  // namespace kit::DataLoader
