#pragma once

#include "model/shop/content/GenItems.h"

namespace model {

/// Draws what a purchase or a run gives.
class ContentGeneratorBase {
public:
    virtual ~ContentGeneratorBase() = default;
    /// Appends to the list; it never clears it.
    virtual void AddContentTo(ContentList& contentContainer) = 0;
};

/// Gives every one of its items.
struct StaticGenerator final : ContentGeneratorBase {
    void AddContentTo(ContentList& contentContainer) override;

    std::vector<GenItemPtr> Items;
};

/// An item and its chance.
struct ProbabilisticItem {
    GenItemPtr GenItem;
    uint32_t Probability = 0;

    uint32_t GetWeight() const { return Probability; }
};

/// Gives some of its items, picked by weight and never one twice.
struct ProbabilisticGenerator final : ContentGeneratorBase {
    void AddContentTo(ContentList& contentContainer) override;

    int ItemsAmountFrom = 0;
    /// Excluded.
    int ItemsAmountTo = 0;
    std::vector<ProbabilisticItem> ProbableItems;
};

/// The rewards of a run: those for kills, and after a victory the fixed and the probable items too.
class LevelRewardContentGenerator final : public ContentGeneratorBase {
public:
    void SetGameResult(bool isDefeat) { _isDefeat = isDefeat; }
    void SetAllKills(int allKills) { RewardForKills.SetAllKills(allKills); }
    void AddContentTo(ContentList& contentContainer) override;

    ResourceProbForKills RewardForKills;
    StaticGenerator StaticItems;
    ProbabilisticGenerator ProbableItems;

private:
    bool _isDefeat = false;
};

}  // namespace model
