#pragma once

#include "engine/core/Tracked.h"

namespace services {

/// One named value of an analytics event.
struct MetricsParameter {
    std::string Key;
    std::variant<int64_t, double, std::string> Value;
};
using MetricsParameters = std::vector<MetricsParameter>;

/// A paid store transaction.
struct Revenue {
    std::string ProductId;
    double Price = 0;
    std::string Currency;
    int Quantity = 1;
    std::string ReceiptData;
    std::string ReceiptSignature;
};

/// The back end for gameplay events.
class IEventAnalytics : public Tracked {
public:
    struct Options {
        std::string ApiKey;
        int SessionTimeout = 0;
        bool CrashReporting = false;
        bool LocationTracking = false;
        bool Logs = false;
        bool HandleFirstActivationAsUpdate = false;
        bool StatisticsSending = false;
        std::optional<std::string> UserProfileId;
    };

    virtual std::string_view Name() const = 0;
    virtual void Activate(const Options& options) = 0;
    virtual void ReportEvent(std::string_view name, const MetricsParameters& parameters) = 0;
    virtual void ReportTextEvent(std::string_view name, std::string_view text) = 0;
    virtual void ReportRevenue(const Revenue& revenue) = 0;
};

/// The back end for what ads and purchases earn.
class IRevenueAnalytics {
public:
    virtual ~IRevenueAnalytics() = default;
    virtual void LogEvent(std::string_view name, const MetricsParameters& parameters = {}) = 0;
};

/// The social network's app events.
class ISocialAnalytics {
public:
    virtual ~ISocialAnalytics() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void LogAchievementUnlocked(float valueToSum, const MetricsParameters& parameters) = 0;
};

}  // namespace services
