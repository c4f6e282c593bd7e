#pragma once

#include "gameplay/run/cards/CardSources.h"
#include "kit/dialog/DialogArgs.h"

namespace gameplay {

/// What "InRaceRewardDialog" is opened with.
struct InRaceRewardDialogArgs : DialogArgs {
    CardOffers Abilities;
    std::vector<PropertyGroup*> AlreadyUpgradedAbilities;
    const Entity* PlayerEntity = nullptr;
    std::function<void(const IInRaceRewardCardSource&)> OnCardClicked;
};

/// What "InRaceExtraRewardDialog" is opened with.
struct InRaceExtraRewardDialogArgs : DialogArgs {
    CardOffers ExtraAbilities;
    std::function<void(const CardOffers&)> ApplyRewards;
};

}  // namespace gameplay
