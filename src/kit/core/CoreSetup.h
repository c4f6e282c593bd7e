#pragma once

#include "engine/core/Ref.h"
#include "kit/ads/IAdsProvider.h"
#include "kit/ads/IConsentSource.h"
#include "kit/data/ProgressModel.h"
#include "kit/remoteconfig/IRemoteConfigClient.h"
#include "kit/signalbus/SignalBusService.h"

namespace kit {

/// What the game brings to the kit: its own types, and the providers behind the outside services.
struct CoreSetup {
    /// In the order of loading.
    std::vector<ProgressModelType> Models;
    std::vector<SignalType> Signals;
    std::function<std::unique_ptr<IAdsProvider>()> CreateAdsProvider;
    Ref<IConsentSource> Consent;
    std::function<std::unique_ptr<IRemoteConfigClient>()> CreateRemoteConfigClient;
};

}  // namespace kit
