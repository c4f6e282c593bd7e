#pragma once

#include "engine/async/Task.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/run/cards/CardSources.h"
#include "kit/dialog/IDialogService.h"
#include "model/entity/Entity.h"

namespace gameplay {

/// Turns the run's experience into level-ups, and offers the cards of each level-up and of each crystal.
class InRaceRewardHandler : public Tracked {
public:
    static constexpr int MaxActiveUpgrades = 6;
    static constexpr int MaxPassiveUpgrades = 6;
    static constexpr int CardsPerLevel = 3;

    InRaceRewardHandler(PlayerControlledObject& player, CountService& resources, IDialogService& dialogService,
                        Entity& entity, InRaceRewardHandlerConfig config, PauseService& pauseService);

    float CurrentExp() const { return _currentExp; }
    int PropertyUpgradesCount() const { return _entity.UpgradesCount(); }
    /// The next threshold; none when the player levels no further.
    std::optional<model::UpgradeCondition> UpgradeCondition() const { return _entity.UpgradeCondition(); }
    float GetExperienceForNextLevel() const;

    /// Shows a level for each of that many owned abilities, and grants them all.
    void AppendExtraAbilities(int amount) { _offers.Run(OfferExtraAbilities(amount)); }
    /// What a level-up would offer now.
    CardOffers DrawLevelUpOffers() const;
    /// What choosing a level-up's card does.
    void Take(const IInRaceRewardCardSource& source);
    /// Drops the waiting offers and makes no more.
    void Stop();

    Event<> PropertyUpgraded;
    Event<> ExperienceChanged;

private:
    void OnAppended(const CountableAmountChangedEventArgs& change);
    Task RaiseLevel();
    Task OfferExtraAbilities(int amount);
    bool CanOpenDialog() const;
    CardOffers Draw(std::vector<PropertyGroup*> groups, int maxCount) const;
    bool IsEligible(const PropertyGroup& group) const;
    void Apply(const IInRaceRewardCardSource& source);

    PlayerControlledObject& _player;
    CountService& _resources;
    IDialogService& _dialogService;
    Entity& _entity;
    InRaceRewardHandlerConfig _config;
    PauseService& _pauseService;
    /// In the order in which the player came by them.
    std::vector<PropertyGroup*> _upgradedGroups;
    bool _isRewardDialogCurrentlyOpen = false;
    bool _isStopped = false;
    float _currentExp = 0;
    TaskScope _offers;
};

}  // namespace gameplay
