#pragma once

#include "engine/scene/Component.h"
#include "kit/ads/IAdsProvider.h"
#include "services/analytics/AnalyticsBackEnds.h"
#include "services/analytics/ImpressionAchievement.h"

namespace services {

/// Reports what every shown ad earned, keeps the installation's totals and reports their milestones.
class MetricsAdvertisementImpressionReceiver final : public Component {
private:
    class Queue;

    void Inject(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Handle(const AdImpression& impression);
    void StoreTotals() const;
    float Total(ImpressionAchivementType type) const;
    void Report(const ImpressionAchievement& achievement) const;

    /// Null when the kit runs without ads.
    IAdsProvider* _ads = nullptr;
    IRevenueAnalytics* _revenueAnalytics = nullptr;
    ISocialAnalytics* _socialAnalytics = nullptr;
    /// Shared with the provider's thread, which may outlast this component.
    std::shared_ptr<Queue> _impressionsQueue;
    std::vector<ImpressionAchievement> _achievements = ImpressionAchievement::All();
    int _userImpressions = 0;
    float _userAdRevenue = 0;
    float _userEcpm = 0;
};

}  // namespace services
