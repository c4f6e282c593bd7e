#pragma once

#include "kit/data/ProgressModel.h"

namespace services {

/// Remembers when the game was played for the first time.
class GameStateModel final : public ProgressModel {
public:
    GameStateModel() { SetSavingDelay(0); }

    bool IsFirstSession() const { return _firstSession; }
    int64_t GetFirstSessionTicks() const { return _firstSessionTicks; }
    void RegisterFirstSession();

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    bool _firstSession = true;
    int64_t _firstSessionTicks = 0;
};

}  // namespace services
