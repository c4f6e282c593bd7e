/*
 * Looks up the game state model and registers the first session during construction.
 */
#include "services/gamestate/GameStateService.h"

namespace services {

GameStateService::GameStateService(IDataService& dataService) {
    const auto resolveModel = [this, &dataService] {
        _gameStateModel = &dataService.Models().Resolve<GameStateModel>();
    };
    // The pointer is looked up again whenever the models' data changes.
    dataService.ModelsDataChanged.Subscribe(this, resolveModel);
    resolveModel();
    // Needs the model, so it comes after the lookup.
    Initialize();
}

bool GameStateService::Initialize() {
    if (!_gameStateModel->IsFirstSession()) return false;
    _gameStateModel->RegisterFirstSession();
    return true;
}

}  // namespace services
