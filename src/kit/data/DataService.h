#pragma once

#include "kit/data/DataTool.h"
#include "kit/data/IDataService.h"

namespace kit {

/// The loaded models, in the order of loading.
class ProgressModelsContainer final : public IProgressModelContainer {
public:
    void Add(std::unique_ptr<ProgressModel> model) { _models.push_back(std::move(model)); }
    std::span<const std::unique_ptr<ProgressModel>> All() const { return _models; }

private:
    ProgressModel& ResolveType(const std::type_info& type) const override;

    std::vector<std::unique_ptr<ProgressModel>> _models;
};

/// Loads every model from its file, and sees to it that no request to save is ever lost.
class DataService final : public IDataService {
public:
    explicit DataService(std::vector<ProgressModelType> modelTypes) : _modelTypes(std::move(modelTypes)) {}

    /// Creates the folders and loads the models.
    void PrepareService();
    const IProgressModelContainer& Models() const override { return _models; }

    /// Writes every model that waits for the end of its interval.
    void SavePending();
    /// A suspended application may be killed without another frame, so meanwhile every request writes at once.
    void SetSuspended(bool isSuspended);

private:
    void SaveDue();

    std::vector<ProgressModelType> _modelTypes;
    DataTool _tool;
    ProgressModelsContainer _models;
};

}  // namespace kit
