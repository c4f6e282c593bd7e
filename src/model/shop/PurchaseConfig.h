#pragma once

#include "model/shop/content/ContentGenerators.h"

namespace model {

/// Everything that the shop sells.
NAMED_ENUM(PurchaseId, None = 0, SpecialChestForAd = 1, SpecialChestForKey = 2, SpecialChestForGems = 3,
           CoolChestForAd = 6, CoolChestForKey = 7, CoolChestForGems = 8, MoneyPack_S = 10, MoneyPack_M = 11,
           MoneyPack_L = 12, GemsPack_S = 13, GemsPack_M = 14, GemsPack_L = 15, GemsPack_XL = 16, GemsPack_XXL = 17,
           GemsPack_3XL = 18, GemsPack_S_X2 = 19, GemsPack_M_X2 = 20, GemsPack_L_X2 = 21, GemsPack_XL_X2 = 22,
           GemsPack_XXL_X2 = 23, GemsPack_3XL_X2 = 24, EnergyForGems = 50, EnergyForAd = 51);

/// How one shop item is paid, how often it may be bought and what it gives.
struct PurchaseConfig {
    PurchaseId ID = PurchaseId::None;
    bool UseIDAsAnalyticsKey = true;
    std::string AnalyticsKey;
    std::string Image;
    std::string ImageMini;

    /// A resource, RealMoney or Ad.
    CountableItemId PriceType = CountableItemId::None;
    std::string StoreProductId;
    /// The tile keeps its own text instead of the price.
    bool IsPriceOverloaded = false;
    float Price = 0;
    bool IsPriceRising = false;
    float PriceCoefficient = 1;

    /// Without it none of the limits below applies.
    bool HasPurchaseLimit = false;
    bool NPurchasePerDay = false;
    uint32_t DailyLimit = 0;
    bool HasTimeBetweenPurchase = false;
    float TimeBetweenPurchase = 0;
    /// In total; 0 or less is no limit.
    int64_t PurchaseLimit = -1;

    /// From 0 on the content is withdrawn that many seconds after the buy.
    float TimeBeforeWithdraw = -1;
    /// Once bought, the content is applied again at every start.
    bool NeedToRestoreInNewSession = false;
    std::shared_ptr<ContentGeneratorBase> ContentGenerator;

    /// Replaces the list by a new draw.
    void UpdateContent(ContentList& contentContainer) const;
};

/// Every shop item, in the order of the saved records.
struct PurchaseDataContainer {
    std::vector<PurchaseConfig> PurchaseConfigs;
};

}  // namespace model
