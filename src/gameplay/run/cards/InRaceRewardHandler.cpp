/*
 * Spends experience on levels as it arrives and lets the player choose a card for each. OnAppended
 * starts a RaiseLevel task, which waits for its turn and for a free screen, draws the offers and
 * opens the dialog; the dialog's callback applies the choice. Extra abilities take a similar path
 * but draw only from owned groups and grant every card. Both paths rely on _upgradedGroups, the
 * list of owned abilities, which also sets the limits on new ones.
 */
#include "gameplay/run/cards/InRaceRewardHandler.h"

#include "engine/core/Random.h"
#include "gameplay/player/PlayerControlledObject.h"
#include "gameplay/run/cards/CardDialogArgs.h"

namespace gameplay {

namespace {

/// Passives are held back until the player has weapons for them to improve.
int PassiveCap(int ownedWeapons) {
    // With 0 or 1 weapons no passive is allowed, with 2 just one, and from 3 on the full 6.
    if (ownedWeapons < 2) return 0;
    return ownedWeapons == 2 ? 1 : InRaceRewardHandler::MaxPassiveUpgrades;
}

}  // namespace

InRaceRewardHandler::InRaceRewardHandler(PlayerControlledObject& player, CountService& resources,
                                         IDialogService& dialogService, Entity& entity,
                                         InRaceRewardHandlerConfig config, PauseService& pauseService)
    : _player(player),
      _resources(resources),
      _dialogService(dialogService),
      _entity(entity),
      _config(std::move(config)),
      _pauseService(pauseService),
      _upgradedGroups(entity.ActivePropertyGroups()) {
    resources.AnyAppended.Subscribe(this, &InRaceRewardHandler::OnAppended);
    // Once the player is destroyed, no waiting offer may open a dialog for it.
    player.Destroyed.Subscribe(this, &InRaceRewardHandler::Stop);
}

float InRaceRewardHandler::GetExperienceForNextLevel() const {
    const auto threshold = UpgradeCondition();
    // With a threshold of 50 and 20 collected this gives 30. It gives 0 when there is no further
    // level.
    return threshold ? threshold->Amount - _currentExp : 0;
}

void InRaceRewardHandler::Stop() {
    // Nothing clears the flag, so CanOpenDialog stays false and an offer started later never
    // reaches its dialog. Cancel deals with the offers already waiting.
    _isStopped = true;
    _offers.Cancel();
}

void InRaceRewardHandler::OnAppended(const CountableAmountChangedEventArgs& change) {
    const auto threshold = UpgradeCondition();
    // Appends of other resources are ignored, as are those that arrive when no level is left or
    // the player is dead.
    if (!threshold || change.Item.Id() != threshold->Resource->Id || _player.IsDead()) return;

    const bool isLevelEarned = change.Item.TrySpendResource(threshold->Amount, CountableChangerId::None, false);
    // Read after the spending, so it holds only what counts towards the next level: 13 collected
    // against a threshold of 10 leaves 3.
    _currentExp = _resources.Get(CountableItemId::InRaceExperience).Amount();
    if (isLevelEarned) _offers.Run(RaiseLevel());
    ExperienceChanged.Raise();
}

Task InRaceRewardHandler::RaiseLevel() {
    // Level-ups take turns: one earned while another's card is still to be chosen waits here. The
    // flag is set straight after the wait, before the next one, so that a second task cannot slip
    // in between.
    co_await WaitWhile([this] { return _isRewardDialogCurrentlyOpen; });
    _isRewardDialogCurrentlyOpen = true;
    co_await _player.BeforeEntityLevelRaised();
    // While the player is dead the offer waits instead of being lost, and it goes on after a
    // revive.
    co_await WaitUntil([this] { return CanOpenDialog() && !_player.IsDead(); });

    // Drawn only now, because a crystal may have raised the same abilities meanwhile.
    _dialogService.CallDialog(
        InRaceRewardDialogArgs::DialogName,
        InRaceRewardDialogArgs{.Abilities = DrawLevelUpOffers(),
                               .AlreadyUpgradedAbilities = _upgradedGroups,
                               .PlayerEntity = &_entity,
                               .OnCardClicked = [self = Ref(this)](const IInRaceRewardCardSource& source) {
                                   // The dialog may outlive this handler, so the callback holds a
                                   // Ref and does nothing once the handler is gone.
                                   if (!self) return;
                                   self->Take(source);
                                   // Cleared last, so that the next waiting level-up draws from
                                   // the abilities as this choice left them.
                                   self->_isRewardDialogCurrentlyOpen = false;
                               }});
}

Task InRaceRewardHandler::OfferExtraAbilities(int amount) {
    co_await WaitUntil([this] { return CanOpenDialog(); });
    _dialogService.CallDialog(InRaceExtraRewardDialogArgs::DialogName,
                              InRaceExtraRewardDialogArgs{.ExtraAbilities = Draw(_upgradedGroups, amount),
                                                          .ApplyRewards = [self = Ref(this)](const CardOffers& offers) {
                                                              if (!self) return;
                                                              // Apply is used instead of Take, so PropertyUpgraded
                                                              // is not raised for these cards.
                                                              for (const auto& source : offers) self->Apply(*source);
                                                          }});
}

bool InRaceRewardHandler::CanOpenDialog() const {
    // A pause without a dialog is a boss's entrance.
    return !_isStopped && !_dialogService.HasActiveDialog() && !_pauseService.IsPaused();
}

CardOffers InRaceRewardHandler::DrawLevelUpOffers() const {
    std::vector<PropertyGroup*> groups;
    // All of the entity's groups are candidates, including those not yet owned; Draw sorts out
    // which may be offered.
    for (PropertyGroup& group : _entity.PropertyGroups()) groups.push_back(&group);
    return Draw(std::move(groups), CardsPerLevel);
}

CardOffers InRaceRewardHandler::Draw(std::vector<PropertyGroup*> groups, int maxCount) const {
    std::erase_if(groups, [this](const PropertyGroup* group) { return !IsEligible(*group); });
    // Random groups are removed until maxCount remain: with 5 eligible and 3 wanted, two go and
    // the rest keep their order. The clamp to 0 stops a negative maxCount from erasing out of an
    // empty list.
    while (std::ssize(groups) > std::max(maxCount, 0)) {
        groups.erase(groups.begin() + Random::Range(0, static_cast<int>(groups.size())));
    }
    // With nothing to upgrade, or with a maxCount of 0 or less, the offer is money and a repair,
    // so it is never empty.
    if (groups.empty()) {
        return {std::make_shared<ResourceCardSource>(_config.MoneySource, _resources),
                std::make_shared<RecoverHealthCardSource>(_config.RecoverHealthSource, _player)};
    }
    CardOffers offers;
    for (PropertyGroup* group : groups) offers.push_back(std::make_shared<AbilityCardSource>(*group));
    return offers;
}

bool InRaceRewardHandler::IsEligible(const PropertyGroup& group) const {
    if (!group.CanUpgrade()) return false;
    // The limits apply only to new abilities. One that already has a level, or an evolution, takes
    // up no new place.
    if (group.Level() != 0 || group.IsEvolution()) return true;

    const auto passives =
        static_cast<int>(std::ranges::count(_upgradedGroups, AbilityType::Passive, &PropertyGroup::AbilityType));
    const int weapons = static_cast<int>(_upgradedGroups.size()) - passives;
    // With 2 weapons and 1 passive, a new passive is refused since 1 < 1 fails, while a third
    // weapon is allowed and lifts the passive limit to 6.
    return group.AbilityType() == AbilityType::Active ? weapons < MaxActiveUpgrades : passives < PassiveCap(weapons);
}

void InRaceRewardHandler::Take(const IInRaceRewardCardSource& source) {
    Apply(source);
    PropertyUpgraded.Raise();
}

void InRaceRewardHandler::Apply(const IInRaceRewardCardSource& source) {
    source.ApplyReward();
    const auto* ability = dynamic_cast<const AbilityCardSource*>(&source);
    // A group is listed once, however often it is raised. A duplicate would count as another
    // weapon or passive in IsEligible and use up the limits early.
    if (ability && std::ranges::count(_upgradedGroups, &ability->PropertyGroup()) == 0) {
        _upgradedGroups.push_back(&ability->PropertyGroup());
    }
}

}  // namespace gameplay
