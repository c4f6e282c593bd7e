#pragma once

#include "kit/ads/IAdvertisementService.h"

namespace services {

/// Turns the progress of rewarded videos into analytics events.
class MetricsAdvertisementReceiver : public Tracked {
public:
    explicit MetricsAdvertisementReceiver(IAdvertisementService& advertisementService);
};

}  // namespace services
