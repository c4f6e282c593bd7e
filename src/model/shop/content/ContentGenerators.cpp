/*
 * Fills a content list by running the items' own AddContentTo: for all of them, for a weighted
 * selection, or for a run's rewards in turn.
 */
#include "model/shop/content/ContentGenerators.h"

#include "foundation/collections/IEnumerableExtensions.h"

namespace model {

void StaticGenerator::AddContentTo(ContentList& contentContainer) {
    for (const GenItemPtr& item : Items) item->AddContentTo(contentContainer);
}

void ProbabilisticGenerator::AddContentTo(ContentList& contentContainer) {
    // A copy, so that each call draws from the full list.
    std::vector<ProbabilisticItem> pool = ProbableItems;
    for (int picks = Random::Range(ItemsAmountFrom, ItemsAmountTo); picks > 0 && !pool.empty(); --picks) {
        const ProbabilisticItem* pick = IEnumerableExtensions::GetByWeight(pool);
        pick->GenItem->AddContentTo(contentContainer);
        // The pointer's offset is its index; the erase ends its use and rules out a repeat.
        pool.erase(pool.begin() + (pick - pool.data()));
    }
}

void LevelRewardContentGenerator::AddContentTo(ContentList& contentContainer) {
    RewardForKills.AddContentTo(contentContainer);
    // A defeat keeps the kill rewards already added.
    if (_isDefeat) return;
    StaticItems.AddContentTo(contentContainer);
    ProbableItems.AddContentTo(contentContainer);
}

}  // namespace model
