#pragma once

#include "kit/data/IDataService.h"
#include "services/gamestate/GameStateModel.h"

namespace services {

/// Records the first session, once per installation.
class GameStateService : public Tracked {
public:
    explicit GameStateService(IDataService& dataService);

    /// True when this call registered the first session.
    bool Initialize();
    /// In UTC.
    int64_t GetFirstSessionTicks() const { return _gameStateModel->GetFirstSessionTicks(); }

private:
    GameStateModel* _gameStateModel = nullptr;
};

}  // namespace services
