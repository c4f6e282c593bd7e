/*
 * Gathers what the game plugs into the kit: the types of its saved models and signals, and the
 * sources of ads, consent and remote configuration. The CoreBootstrap template in AddGameScenes
 * passes the result on as its Setup.
 */
#include "app/KitTypes.h"

#include "gameplay/run/plan/PlanSignals.h"
#include "model/counters/CountServiceModel.h"
#include "model/equipment/EquipmentModelContainer.h"
#include "model/levels/LevelsModelContainer.h"
#include "model/quests/QuestsModelContainer.h"
#include "model/recovery/TimerModel.h"
#include "model/shop/PurchaseModelsContainer.h"
#include "services/consent/StoredConsent.h"
#include "services/gamestate/GameStateModel.h"
#include "services/local/FileRemoteConfigClient.h"
#include "services/local/PlaceholderAdsProvider.h"
#include "ui/tutorial/TutorDataModel.h"

namespace app {
namespace {

// A new saved model needs an entry here to be part of the setup.
std::vector<ProgressModelType> SavedModels() {
    return {
        ProgressModelType::Of<TutorDataModel>(),          ProgressModelType::Of<TimerModel>(),
        ProgressModelType::Of<QuestsModelContainer>(),    ProgressModelType::Of<PurchaseModelsContainer>(),
        ProgressModelType::Of<LevelsModelContainer>(),    ProgressModelType::Of<GameStateModel>(),
        ProgressModelType::Of<EquipmentModelContainer>(), ProgressModelType::Of<CountServiceModel>(),
    };
}

std::vector<SignalType> Signals() {
    return {SignalType::Of<OnEnemyDiedSignal>(), SignalType::Of<OnPartChangeStatus>(),
            SignalType::Of<OnGameOverSignal>()};
}

}  // namespace

// Ads and remote configuration are given as functions that make a new object per call, while
// StoredConsent::Get is called at once.
CoreSetup GameSetup() {
    return {.Models = SavedModels(),
            .Signals = Signals(),
            .CreateAdsProvider = [] { return std::make_unique<PlaceholderAdsProvider>(); },
            .Consent = StoredConsent::Get(),
            .CreateRemoteConfigClient = [] { return std::make_unique<FileRemoteConfigClient>(); }};
}

}  // namespace app
