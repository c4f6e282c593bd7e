/*
 * Turns the configured items into list entries, each with the item's own view template. The static
 * items give what they hold, while the random ones draw afresh on every call. Drawing does not
 * alter an item, so the same one can be used again and again.
 */
#include "model/shop/content/GenItems.h"

#include "foundation/collections/IEnumerableExtensions.h"

namespace model {

namespace {

/// A uniform pick that leaves the pool.
template <class T>
T TakeRandom(std::vector<T>& pool) {
    // GetRandom returns a reference into the pool, so its address less the start is the index.
    const auto picked = pool.begin() + (&IEnumerableExtensions::GetRandom(pool) - pool.data());
    // Copied out before the erase invalidates it.
    T value = *picked;
    pool.erase(picked);
    return value;
}

}  // namespace

void ResourceStatic::AddContentTo(ContentList& contentContainer) const {
    contentContainer.push_back(std::make_shared<ResourceContent>(*Line.Resource, Line.Amount, UiViewTemplate));
}

std::string ResourceStatic::ToString() const {
    return fmt::format("Res_{}_{}pcs", EnumName(Line.Resource->Id), Line.Amount);
}

void ResourceStaticList::AddContentTo(ContentList& contentContainer) const {
    for (const auto& [resource, amount] : Lines) {
        contentContainer.push_back(std::make_shared<ResourceContent>(*resource, amount, UiViewTemplate));
    }
}

void EquipmentStatic::AddContentTo(ContentList& contentContainer) const {
    contentContainer.push_back(std::make_shared<EquipmentContent>(*Config, Rarity, Level, Amount, UiViewTemplate));
}

std::string EquipmentStatic::ToString() const {
    return fmt::format("Equip_{}_{}{}{}pcs", EnumName(Config->Id), EnumName(Rarity), Level, Amount);
}

void ResourceProb::AddContentTo(ContentList& contentContainer) const {
    const int picks = Random::Range(SamplingAmountMin, SamplingAmountMax);
    // Drawn once, so every resource of this call gets the same amount.
    const int amount = Random::Range(EachAmountMin, EachAmountMax);
    auto pool = ResourcesForSampling;
    // Relies on picks not exceeding the pool's size, which ReadPicks checks at loading.
    for (int i = 0; i < picks; ++i) {
        contentContainer.push_back(std::make_shared<ResourceContent>(*TakeRandom(pool), amount, UiViewTemplate));
    }
}

void EquipmentProb::AddContentTo(ContentList& contentContainer) const {
    const int picks = Random::Range(SamplingAmountMin, SamplingAmountMax);
    const int amount = Random::Range(EachAmountMin, EachAmountMax);
    auto pool = EquipForSampling;
    for (int i = 0; i < picks; ++i) {
        const EquipmentConfig& config = *TakeRandom(pool);
        const RarityProbability* drawn = IEnumerableExtensions::GetByWeight(Rarities);
        // No drawn rarity, as with an empty Rarities, means Common.
        const RarityTypeId rarity = drawn ? drawn->Type : RarityTypeId::Common;
        contentContainer.push_back(std::make_shared<EquipmentContent>(config, rarity, 0, amount, UiViewTemplate));
    }
}

void ResourceProbForKills::AddContentTo(ContentList& contentContainer) const {
    for (const ObligatoryRewardForKills& reward : Rewards) {
        // Only whole multiples count: 25 kills at one per 10 pay 2 times, so a line of 5 gives 10.
        // A KillForResource of 0 gives 0 times instead of dividing by zero.
        const int times = reward.KillForResource == 0 ? 0 : _allKills / reward.KillForResource;
        // The added 1 makes the stored upper end reachable: 1 and 2 give one or two picks.
        for (int picks = Random::Range(reward.SamplingAmountMin, reward.SamplingAmountMax + 1); picks > 0; --picks) {
            // Nothing leaves the pool, so a line can come twice.
            const auto& [resource, amount] = IEnumerableExtensions::GetRandom(reward.StaticResources);
            contentContainer.push_back(std::make_shared<ResourceContent>(*resource, times * amount, UiViewTemplate));
        }
    }
}

}  // namespace model
