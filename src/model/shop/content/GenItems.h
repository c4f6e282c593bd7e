#pragma once

#include "model/shop/content/PurchaseContent.h"

namespace model {

/// A whole number that is drawn at random; both ends are included.
struct CountRange {
    int Min = 1;
    int Max = 1;

    int Draw() const;
};

/// A fixed amount of one resource.
struct StaticResources {
    const CountableItemConfig* Resource = nullptr;
    int Amount = 0;
};

/// One ingredient of a content generator.
class GenItemBase {
public:
    virtual ~GenItemBase() = default;
    virtual void AddContentTo(ContentList& contentContainer) const = 0;

    /// Shows the entries that it adds.
    Template UiViewTemplate;
};

using GenItemPtr = std::shared_ptr<const GenItemBase>;

/// Always the same resource.
struct ResourceStatic final : GenItemBase {
    void AddContentTo(ContentList& contentContainer) const override;
    std::string ToString() const;

    StaticResources Line;
};

/// Always the same resources.
struct ResourceStaticList final : GenItemBase {
    void AddContentTo(ContentList& contentContainer) const override;

    std::vector<StaticResources> Lines;
};

/// Always the same items.
struct EquipmentStatic final : GenItemBase {
    void AddContentTo(ContentList& contentContainer) const override;
    std::string ToString() const;

    const EquipmentConfig* Config = nullptr;
    RarityTypeId Rarity = RarityTypeId::Common;
    int Level = 0;
    int Amount = 1;
};

/// Some different resources out of a pool, all in the same amount.
struct ResourceProb final : GenItemBase {
    void AddContentTo(ContentList& contentContainer) const override;

    std::vector<const CountableItemConfig*> ResourcesForSampling;
    CountRange SamplingAmount;
    CountRange EachAmount;
};

/// Some different kinds of item out of a pool, each with a rarity drawn by weight.
struct EquipmentProb final : GenItemBase {
    using RarityProbability = ChestEquipmentWeight;

    void AddContentTo(ContentList& contentContainer) const override;

    std::vector<const EquipmentConfig*> EquipForSampling;
    CountRange SamplingAmount;
    std::vector<RarityProbability> Rarities;
    CountRange EachAmount;
};

/// Lines picked from a pool, each paid once for every so many kills.
struct ObligatoryRewardForKills {
    int KillForResource = 0;
    CountRange SamplingAmount;
    std::vector<model::StaticResources> StaticResources;
};

/// What a run pays for its kills.
struct ResourceProbForKills final : GenItemBase {
    void SetAllKills(int allKills) { _allKills = allKills; }
    void AddContentTo(ContentList& contentContainer) const override;

    std::vector<ObligatoryRewardForKills> Rewards;

private:
    int _allKills = 0;
};

}  // namespace model
