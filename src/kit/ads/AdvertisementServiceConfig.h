#pragma once

#include "kit/core/ServiceConfigBase.h"

namespace kit {

/// The pacing of interstitials, which this game never shows.
struct AdvertisementOptions {
    float InterstitialsTimeout = 0;
    float FreeInterstitialsAtStart = 0;
};

/// The ads' section of the kit's configuration.
struct AdvertisementServiceConfig : ServiceConfigBase {
    /// The application's keys with the provider.
    std::string AndroidIdentifier;
    std::string IosIdentifier;
    AdvertisementOptions Options;
};

}  // namespace kit
