#pragma once

#include "engine/core/Tracked.h"
#include "engine/data/Json.h"

namespace kit {

class DataSaver;

/// Base of everything that is saved. Each class has one instance and one file, named after the class.
class ProgressModel : public Tracked {
public:
    ProgressModel();
    ~ProgressModel() override;

    /// Starts a write now, or when the saving interval since the last one ends. The frame does not wait for it.
    void DemandSave();
    /// Returns when the model, and whatever was saved before it, is on the disk.
    void DemandSaveImmediate();

    /// The saved members as an object; enumerations are written as integers.
    virtual Json Serialize() const = 0;
    /// Called on a new instance. Absent members keep their defaults; throwing marks the file as damaged.
    virtual void Deserialize(const Json& json) = 0;

protected:
    /// The least time between two writes of DemandSave, in seconds; meant for a model's constructor.
    void SetSavingDelay(float savingDelay) { _savingDelay = savingDelay; }

private:
    friend class DataService;

    static constexpr double DefaultSavingDelay = 2;

    void SetupModel(std::unique_ptr<DataSaver> saver);
    void StartSave();
    void SaveIfDue();
    void SaveIfPending();

    std::unique_ptr<DataSaver> _saver;
    double _savingDelay = DefaultSavingDelay;
    /// In real time, which unlike the wall clock cannot be set back.
    double _nextSaveTime = 0;
    bool _isPending = false;
    bool _isThrottled = true;
};

/// Names a model class and makes instances of it.
struct ProgressModelType {
    template <std::derived_from<ProgressModel> T>
    static ProgressModelType Of() {
        return {&typeid(T), []() -> std::unique_ptr<ProgressModel> { return std::make_unique<T>(); }};
    }

    const std::type_info* Type;
    std::unique_ptr<ProgressModel> (*Create)();
};

}  // namespace kit
