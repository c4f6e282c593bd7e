#pragma once

#include "gameplay/run/cards/CardSources.h"
#include "kit/dialog/DialogArgs.h"

namespace gameplay {

/// What the InRaceRewardDialog is opened with.
struct InRaceRewardDialogArgs : DialogArgs {
    static constexpr std::string_view DialogName = "InRaceRewardDialog";

    CardOffers Abilities;
    std::vector<PropertyGroup*> AlreadyUpgradedAbilities;
    const Entity* PlayerEntity = nullptr;
    std::function<void(const IInRaceRewardCardSource&)> OnCardClicked;
};

/// What the InRaceExtraRewardDialog is opened with.
struct InRaceExtraRewardDialogArgs : DialogArgs {
    static constexpr std::string_view DialogName = "InRaceExtraRewardDialog";

    CardOffers ExtraAbilities;
    std::function<void(const CardOffers&)> ApplyRewards;
};

}  // namespace gameplay
