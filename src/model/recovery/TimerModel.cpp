#include "model/recovery/TimerModel.h"

#include "engine/core/Time.h"

namespace model {

void TimerModel::SaveEnterTime() {
    // A process that ended before its first heartbeat was still seen at its start, and had the time before it credited.
    if (_exitTime != 0) _exitTime = std::max(_exitTime, _enterTime);
    _enterTime = Time::LocalTicks();
    DemandSave();
}

void TimerModel::SaveExitTime() {
    _exitTime = Time::LocalTicks();
    DemandSave();
}

Json TimerModel::Serialize() const {
    return Json::Object({{"_exitTime", _exitTime}, {"_enterTime", _enterTime}});
}

void TimerModel::Deserialize(const Json& json) {
    _exitTime = json.Get("_exitTime", _exitTime);
    _enterTime = json.Get("_enterTime", _enterTime);
    json.Check(_exitTime >= 0 && _enterTime >= 0, "a time cannot be negative");
}

}  // namespace model
