#pragma once

#include "model/shop/content/PurchaseContent.h"

namespace model {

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
    // Both upper ends are excluded.
    int SamplingAmountMin = 0;
    int SamplingAmountMax = 0;
    int EachAmountMin = 1;
    int EachAmountMax = 1;
};

/// Some different kinds of item out of a pool, each with a rarity drawn by weight.
struct EquipmentProb final : GenItemBase {
    /// A rarity's chance.
    struct RarityProbability {
        RarityTypeId Type = RarityTypeId::Common;
        uint32_t Weight = 0;

        uint32_t GetWeight() const { return Weight; }
    };

    void AddContentTo(ContentList& contentContainer) const override;

    std::vector<const EquipmentConfig*> EquipForSampling;
    std::vector<RarityProbability> Rarities;
    // Both upper ends are excluded.
    int SamplingAmountMin = 0;
    int SamplingAmountMax = 0;
    int EachAmountMin = 1;
    int EachAmountMax = 1;
};

/// Lines picked from a pool, each paid once for every so many kills.
struct ObligatoryRewardForKills {
    int KillForResource = 0;
    int SamplingAmountMin = 0;
    /// Included, unlike the upper ends of the other items.
    int SamplingAmountMax = 0;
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
