#pragma once

#include "engine/core/Event.h"
#include "kit/data/DataLoader.h"

namespace kit {

/// Writes the file of one model, or its interim file while the model's own one cannot be read.
class DataSaver : public Tracked {
public:
    /// Before the first write, a damaged file is set aside under another name. An interim file that is no longer needed
    /// is set aside only once a write of the model's own file is on the disk: until then it is the latest progress
    /// there is. A file that cannot be read is never written, and saying so once is enough: that holds until the next
    /// start.
    DataSaver(const DataTool& tool, const std::string& modelName, const DataLoader::Result& loaded);

    void SaveProgressData(std::string json);

    /// Raised when a write has failed; what was on disk is then still whole.
    Event<> Failed;

private:
    void Refuse();
    void Prepare();
    void SetUnusedInterimAside();
    void Fail(const std::system_error& error);

    std::filesystem::path _path;
    /// The interim file to set aside after the first write of the model's own file has landed.
    std::filesystem::path _unusedInterim;
    DataSecurity _security;
    DataLoader::FileState _file;
    bool _isUnusedInterimDamaged;
    bool _isPrepared = false;
    bool _isRefusalTold = false;
};

}  // namespace kit
