/*
 * Decides when a model is written: a request marks it pending, and the write starts at once or
 * when _nextSaveTime is reached.
 */
#include "kit/data/ProgressModel.h"

#include "engine/core/Time.h"
#include "engine/data/FileWriter.h"
#include "kit/data/DataSaver.h"

namespace kit {

ProgressModel::ProgressModel() = default;
ProgressModel::~ProgressModel() = default;

void ProgressModel::DemandSave() {
    _isPending = true;
    if (_savingDelay == 0 || !_isThrottled) {
        StartSave();
    } else {
        SaveIfDue();
    }
}

void ProgressModel::DemandSaveImmediate() {
    StartSave();
    FileWriter::WaitForDisk();
}

void ProgressModel::StartSave() {
    if (!_saver) throw std::logic_error("Only a model that the data service loaded can be saved");
    // Both fields are set before the saver is called, because it can raise Failed during the call;
    // setting them afterwards would wipe out the retry.
    _nextSaveTime = Time::RealtimeSinceStartup() + _savingDelay;
    _isPending = false;
    _saver->SaveProgressData(Serialize().Dump());
}

void ProgressModel::SetupModel(std::unique_ptr<DataSaver> saver) {
    _saver = std::move(saver);
    // A delay of 0 still waits 2 seconds after a failure, while a delay of 5 waits 5.
    _saver->Failed.Subscribe(this, [this] {
        // A full disk is not tried again in every frame.
        _nextSaveTime = Time::RealtimeSinceStartup() + std::max(_savingDelay, DefaultSavingDelay);
        _isPending = true;
    });
}

void ProgressModel::SaveIfDue() {
    if (Time::RealtimeSinceStartup() >= _nextSaveTime) SaveIfPending();
}

void ProgressModel::SaveIfPending() {
    if (_isPending) StartSave();
}

}  // namespace kit
