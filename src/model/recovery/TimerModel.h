#pragma once

#include "kit/data/ProgressModel.h"

namespace model {

/// When the game was started, and when it was last seen running, in ticks of the local wall clock.
class TimerModel final : public ProgressModel {
public:
    void SaveEnterTime();
    void SaveExitTime();
    /// The ticks between the last process and this one: 0 at the first launch, negative when the clock was set back.
    int64_t GetOfflineTime() const { return _exitTime == 0 ? 0 : _enterTime - _exitTime; }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    int64_t _exitTime = 0;
    int64_t _enterTime = 0;
};

}  // namespace model
