/*
 * Defines the ad milestones and the texts made from them: the threshold for display, its digits
 * for event names and the key under which the achieved flag is stored.
 */
#include "services/analytics/ImpressionAchievement.h"

#include "foundation/text/TextUtils.h"

namespace services {

// The numbers need not follow the order of the thresholds: 20 impressions has number 24 and stands
// between 18 and 19.
std::vector<ImpressionAchievement> ImpressionAchievement::All() {
    using enum ImpressionAchivementType;
    // The numbers are part of the stored keys, so they never change.
    return {{TotalRevenue, 0.5f, 8},    {TotalRevenue, 1, 9},        {TotalRevenue, 2, 10},
            {TotalRevenue, 4, 11},      {TotalRevenue, 6, 12},       {TotalRevenue, 7, 13},
            {TotalRevenue, 10, 14},     {TotalRevenue, 15, 15},      {TotalEcpm, 5, 0},
            {TotalEcpm, 15, 1},         {TotalEcpm, 25, 2},          {TotalEcpm, 35, 3},
            {TotalEcpm, 45, 4},         {TotalEcpm, 65, 5},          {TotalEcpm, 85, 6},
            {TotalEcpm, 100, 7},        {TotalImpressions, 1, 16},   {TotalImpressions, 5, 17},
            {TotalImpressions, 10, 18}, {TotalImpressions, 20, 24},  {TotalImpressions, 25, 19},
            {TotalImpressions, 45, 20}, {TotalImpressions, 100, 21}, {TotalImpressions, 200, 22},
            {TotalImpressions, 500, 23}};
}

// A threshold of 0.5 gives "0.5" or "0,5", depending on the device.
std::string ImpressionAchievement::ValueString() const {
    return TextUtils::WithDeviceSeparator(fmt::format("{}", Value));
}

// Drops either separator, so 0.5 gives "05" on every device and 15 stays "15".
std::string ImpressionAchievement::ValueWithoutComma() const {
    std::string digits = ValueString();
    std::erase_if(digits, [](char letter) { return letter == ',' || letter == '.'; });
    return digits;
}

// The spelling is part of the stored key; changing it would lose the flags already saved.
std::string ImpressionAchievement::PreferenceKey() const {
    return fmt::format("impressionAchivement_{}", NumberOfAchivement);
}

}  // namespace services
