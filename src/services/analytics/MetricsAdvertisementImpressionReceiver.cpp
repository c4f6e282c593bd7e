/*
 * Receives ad impressions on the provider's thread and handles them on the main one. The nested
 * Queue is the only state both threads touch: the listener appends to it, and OnUpdate empties it
 * and passes each impression to Handle. Handle sends the revenue events, updates and stores the
 * totals, then checks the milestones against them. OnStart loads the totals and flags of earlier
 * sessions, and has to run before the first Handle so that they are continued and not overwritten.
 */
#include "services/analytics/MetricsAdvertisementImpressionReceiver.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "foundation/preferences/PreferencesOps.h"

namespace services {

// These keys hold the totals between sessions, so renaming one loses its saved value.
constexpr std::string_view ImpressionsKey = "userImpressions";
constexpr std::string_view RevenueKey = "userAdRevenue";
constexpr std::string_view EcpmKey = "userEcpm";

/// Carries impressions from the provider's thread to the main one.
class MetricsAdvertisementImpressionReceiver::Queue final : public IImpressionListener {
public:
    void ImpressionHandle(const AdImpression& impression) override {
        // Banners are dropped here, so they reach neither the events nor the totals.
        if (impression.Unit == "banner") return;
        const std::scoped_lock lock(_mutex);
        _impressions.push_back(impression);
    }

    // Empties the list under the lock and returns its contents, so the provider's thread never
    // waits while impressions are being handled.
    std::vector<AdImpression> TakeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_impressions, {});
    }

private:
    std::mutex _mutex;
    std::vector<AdImpression> _impressions;
};

void MetricsAdvertisementImpressionReceiver::Inject(Container& container) {
    // Ads are optional, while both analytics back ends are required.
    _ads = container.TryResolve<IAdsProvider>();
    _revenueAnalytics = &container.Resolve<IRevenueAnalytics>();
    _socialAnalytics = &container.Resolve<ISocialAnalytics>();
}

void MetricsAdvertisementImpressionReceiver::OnCreate() {
    _impressionsQueue = std::make_shared<Queue>();
    // Without ads nothing is shown, and nothing earned.
    if (_ads) _ads->AddImpressionListener(_impressionsQueue);
}

void MetricsAdvertisementImpressionReceiver::OnStart() {
    if (!_socialAnalytics->IsInitialized()) _socialAnalytics->Initialize();

    const Preferences& preferences = Preferences::Get();
    // This one key stands for the whole set, as StoreTotals writes all three totals together.
    if (preferences.HasKey(ImpressionsKey)) {
        // A negative stored count would later pass through zero, and Handle divides by the count.
        _userImpressions = std::max(preferences.GetInt(ImpressionsKey), 0);
        _userAdRevenue = preferences.GetFloat(RevenueKey);
        _userEcpm = preferences.GetFloat(EcpmKey);
        for (auto& achievement : _achievements)
            achievement.Achived = PreferencesOps::GetBool(achievement.PreferenceKey());
    } else {
        // On the first run the flags and zero totals are written, so the next start takes the
        // other branch.
        for (const auto& achievement : _achievements) PreferencesOps::SetBool(achievement.PreferenceKey(), false);
        StoreTotals();
    }
}

void MetricsAdvertisementImpressionReceiver::OnUpdate() {
    for (const AdImpression& impression : _impressionsQueue->TakeAll()) Handle(impression);
}

void MetricsAdvertisementImpressionReceiver::Handle(const AdImpression& impression) {
    // An impression without a revenue still counts as one that earned 0, which lowers the eCPM.
    const double revenue = impression.Revenue.value_or(0);
    Log::Info("ImpressionSuccessEvent: {} from {} for {} USD", impression.Unit, impression.Network, revenue);
    // _ads cannot be null here, since impressions arrive only through the listener registered with
    // it.
    const MetricsParameters parameters{{"ad_platform", std::string(_ads->PlatformName())},
                                       {"adNetwork", impression.Network},
                                       {"ad_unit", impression.Unit},
                                       {"currency", "USD"},
                                       {"value", revenue}};
    _revenueAnalytics->LogEvent("ad_impression_mediation", parameters);
    _revenueAnalytics->LogEvent("ad_impression", parameters);
    _revenueAnalytics->LogEvent("total_revenue", {{"value", revenue}, {"currency", "USD"}});

    _userAdRevenue += static_cast<float>(revenue);
    // The count is kept in the preferences, which may hold any number.
    if (_userImpressions < std::numeric_limits<int>::max()) ++_userImpressions;
    // Average revenue per thousand impressions: 0.03 USD over 4 impressions gives 7.5. The count
    // is at least 1 after the step above.
    _userEcpm = _userAdRevenue / static_cast<float>(_userImpressions) * 1000;
    StoreTotals();

    // One impression can unlock several milestones. A first one that earns 0.03 USD has an eCPM of
    // 30, which passes 5, 15 and 25, and also reaches the milestone of 1 impression.
    for (ImpressionAchievement& achievement : _achievements) {
        if (achievement.Achived || Total(achievement.Type) < achievement.Value) continue;
        Report(achievement);
        // The flag is never cleared, so an eCPM that falls below a threshold and rises again is
        // not reported twice.
        achievement.Achived = true;
        PreferencesOps::SetBool(achievement.PreferenceKey(), true);
    }
}

void MetricsAdvertisementImpressionReceiver::StoreTotals() const {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(ImpressionsKey, _userImpressions);
    preferences.SetFloat(RevenueKey, _userAdRevenue);
    preferences.SetFloat(EcpmKey, _userEcpm);
    preferences.Save();
}

// The count is converted to float so that all three totals compare with the milestone's Value.
float MetricsAdvertisementImpressionReceiver::Total(ImpressionAchivementType type) const {
    if (type == ImpressionAchivementType::TotalRevenue) return _userAdRevenue;
    return type == ImpressionAchivementType::TotalEcpm ? _userEcpm : static_cast<float>(_userImpressions);
}

// Sends a milestone to both back ends. The switch logs the revenue event and prepares the social
// parameter and the log text, which are used after it.
void MetricsAdvertisementImpressionReceiver::Report(const ImpressionAchievement& achievement) const {
    const std::string value = achievement.ValueString();
    MetricsParameter social;
    std::string description;
    switch (achievement.Type) {
        case ImpressionAchivementType::TotalRevenue:
            // The name takes the digits without a separator, so 0.5 gives "ad_revenue_05_usd",
            // while the value keeps the device's form.
            _revenueAnalytics->LogEvent("ad_revenue_" + achievement.ValueWithoutComma() + "_usd",
                                        {{"currency", "USD"}, {"value", value}});
            social = {"Ad Revenue", "> " + value + "$"};
            description = "ad_revenue_" + value + "$";
            break;
        case ImpressionAchivementType::TotalEcpm:
            _revenueAnalytics->LogEvent("ecpm_" + value + "_usd");
            social = {"eCPM", "> " + value + "$"};
            description = "eCPM > " + value + "$";
            break;
        case ImpressionAchivementType::TotalImpressions:
            _revenueAnalytics->LogEvent("ad_impressions_" + value);
            social = {"Ad Impressions", "> " + value};
            description = "ad_impressions_" + value;
            break;
    }
    // Sends the total reached, not the threshold. If the social back end is not initialized this
    // part is skipped, and Handle still marks the milestone as achieved.
    if (_socialAnalytics->IsInitialized()) _socialAnalytics->LogAchievementUnlocked(Total(achievement.Type), {social});
    Log::Info("[Morvanth SDK] Achivement unlocked and send: {}", description);
}

}  // namespace services
