#pragma once

#include "kit/data/DataTool.h"

namespace kit {

/// Writes the file of one model.
class DataSaver {
public:
    /// A damaged file is set aside under another name before the first write.
    DataSaver(const DataTool& tool, const std::string& modelName, bool isFileDamaged);

    /// False when the write failed; what was on disk is then still whole.
    bool SaveProgressData(std::string json);

private:
    void SetDamagedFileAside() const;

    std::filesystem::path _path;
    DataSecurity _security;
    bool _isFileDamaged;
};

}  // namespace kit
