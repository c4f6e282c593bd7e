/*
 * Works out what a finished run gives, without crediting it. The generator's contents are split
 * into resources, merged to one entry each, and items, which a defeat forfeits. The resources are
 * then topped up from the deaths and the run's counters, and those that amount to less than 1 are
 * dropped. The items follow the resources in the result.
 */
#include "gameplay/run/RunRewards.h"

#include "gameplay/run/plan/GameMaster.h"
#include "model/counters/CountService.h"
#include "model/entity/Entity.h"
#include "model/shop/content/ContentGenerators.h"

namespace gameplay {

namespace {

using Deaths = std::span<const GameMaster::DeathCount>;
using ResourceEntries = std::vector<std::shared_ptr<ResourceContent>>;

ContentList Generate(ContentGeneratorBase* generator, bool isDefeat, Deaths deaths) {
    // A level reward depends on the run's outcome and kills, so both must be set before
    // AddContentTo. Other generators skip this, and a null generator fails the cast too and yields
    // an empty list.
    if (auto* levelRewards = dynamic_cast<LevelRewardContentGenerator*>(generator)) {
        int kills = 0;
        for (const auto& death : deaths) kills += death.Count;
        levelRewards->SetGameResult(isDefeat);
        levelRewards->SetAllKills(kills);
    }
    ContentList contents;
    if (generator) generator->AddContentTo(contents);
    return contents;
}

/// The new entry takes over the amount of an earlier one of the same resource.
void Merge(ResourceEntries& entries, std::shared_ptr<ResourceContent> entry) {
    const auto earlier =
        std::ranges::find(entries, entry->Resource().Id, [](const auto& each) { return each->Resource().Id; });
    // The earlier entry is erased and the new one goes to the end, so resources A, B, A come out
    // as B, A. Its amount must be read before the erase.
    if (earlier != entries.end()) {
        entry->SetAdditionalAmount((*earlier)->GetFinalAmount());
        entries.erase(earlier);
    }
    entries.push_back(std::move(entry));
}

// Adds up each enemy's experience times its deaths: 3 deaths at 5 each and 2 at 10 give 35. An
// enemy without the Template group, or without the property in it, adds nothing.
float ExperienceFor(Deaths deaths) {
    float sum = 0;
    for (const auto& [config, count] : deaths) {
        const Entity enemy(*config);
        if (const PropertyGroup* group = enemy.TryGetPropertyGroup(PropertyGroupId::Template)) {
            sum += group->Get(PropertyId::GlobalExperience, 0.f) * static_cast<float>(count);
        }
    }
    return sum;
}

}  // namespace

ContentList TallyRunRewards(const ResultDialogArgs& run, CountService& resources) {
    const bool isDefeat = run.Status == ResultStatus::Defeat;
    // A run without a game master counts as one without deaths, which gives 0 kills and 0
    // experience.
    const Deaths deaths = run.GameMaster ? Deaths(run.GameMaster->DiedEnemies()) : Deaths();

    ResourceEntries amounts;
    ContentList items;
    for (const auto& content : Generate(run.ContentGenerator, isDefeat, deaths)) {
        if (auto amount = std::dynamic_pointer_cast<ResourceContent>(content)) {
            Merge(amounts, std::move(amount));
        } else if (!isDefeat) {
            // Only a run that was not lost keeps its items; the resources above are kept either
            // way.
            items.push_back(content);
        }
    }

    ContentList rewards;
    for (const auto& amount : amounts) {
        const CountableItem& counter = resources[amount->Resource()];
        if (counter.Id() == CountableItemId::GlobalExperience) {
            amount->SetAdditionalAmount(ExperienceFor(deaths));
        }
        // For a resulting item, what its counter received during the run goes into the entry as
        // well.
        if (counter.IsResultingItem()) amount->SetAdditionalAmount(counter.InRaceReceived());
        // Checked only after the additions, so an entry that starts at 0 still appears if the run
        // earned at least 1 of it.
        if (amount->GetFinalAmount() >= 1) rewards.push_back(amount);
    }
    rewards.insert(rewards.end(), items.begin(), items.end());
    return rewards;
}

}  // namespace gameplay
