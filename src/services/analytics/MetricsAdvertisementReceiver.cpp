/*
 * Subscribes to the rewarded video events and sends each through MetricsSender with its placement.
 */
#include "services/analytics/MetricsAdvertisementReceiver.h"

#include "services/analytics/MetricsSender.h"

namespace services {
namespace {

// The returned handler keeps only a view of the name, so the text must outlive the subscription,
// as the literals in MetricsConstants do.
auto Send(std::string_view eventName) {
    return [eventName](const std::string& placement) {
        MetricsSender::Instance().SendMetricsEvent(eventName, MetricsParameters{{"placement", placement}});
    };
}

}  // namespace

MetricsAdvertisementReceiver::MetricsAdvertisementReceiver(IAdvertisementService& advertisementService) {
    advertisementService.RewardedEventShow.Subscribe(this, Send(MetricsConstants::AdRewardShow));
    advertisementService.RewardedEventShown.Subscribe(this, Send(MetricsConstants::AdRewardShown));
    advertisementService.RewardedEventCancel.Subscribe(this, Send(MetricsConstants::AdRewardCancel));
}

}  // namespace services
