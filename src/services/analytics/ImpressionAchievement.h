#pragma once

namespace services {

enum class ImpressionAchivementType { TotalRevenue, TotalEcpm, TotalImpressions };

/// A milestone of one of the ad totals, reported once per installation.
struct ImpressionAchievement {
    /// All of them, in the order in which they are checked.
    static std::vector<ImpressionAchievement> All();

    /// The threshold as the device writes numbers.
    std::string ValueString() const;
    std::string ValueWithoutComma() const;
    std::string PreferenceKey() const;

    ImpressionAchivementType Type;
    float Value;
    int NumberOfAchivement;
    bool Achived = false;
};

}  // namespace services
