/*
 * Loads each registered model, gives it a saver that knows what state its files were in, and then
 * drives the delayed saves from the Destruction phase. Quitting goes through the same path as
 * suspension, which flushes what is pending.
 */
#include "kit/data/DataService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kit/data/DataLoader.h"
#include "kit/data/DataSaver.h"

namespace kit {

ProgressModel& ProgressModelsContainer::ResolveType(const std::type_info& type) const {
    // Compares the exact dynamic class, so asking for a base class of a loaded model throws.
    for (const auto& model : _models) {
        if (ProgressModel& candidate = *model; typeid(candidate) == type) return candidate;
    }
    throw std::invalid_argument(fmt::format("Model with type of {} not present in container.", FullTypeName(type)));
}

void DataService::PrepareService() {
    for (const auto& folder : {_tool.ModelDirectoriesPath, _tool.ModelDebugDirectoriesPath}) {
        try {
            MakeFolders(folder);
        } catch (const std::system_error& error) {
            Log::Warning("Cannot create {}: {}", folder.string(), error.what());
        }
    }
    for (const ProgressModelType& type : _modelTypes) {
        DataLoader::Result loaded = DataLoader::LoadProgressJson(_tool, type);
        // The class name becomes the file name, so renaming a model class changes where it is
        // written.
        loaded.Model->SetupModel(std::make_unique<DataSaver>(_tool, TypeName(*type.Type), loaded));
        _models.Add(std::move(loaded.Model));
    }
    World::At(Phase::Destruction).Subscribe(this, &DataService::SaveDue);
    World::Current().Quitting.Subscribe(this, [this] { SetSuspended(true); });
}

void DataService::SavePending() {
    for (const auto& model : _models.All()) Guarded([&] { model->SaveIfPending(); });
}

void DataService::SetSuspended(bool isSuspended) {
    // Throttling is lifted before the flush, so a later request also writes at once.
    for (const auto& model : _models.All()) model->_isThrottled = !isSuspended;
    if (isSuspended) SavePending();
}

void DataService::SaveDue() {
    for (const auto& model : _models.All()) model->SaveIfDue();
}

}  // namespace kit
