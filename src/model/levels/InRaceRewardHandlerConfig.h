#pragma once

#include "model/entity/config/EntityConfig.h"

namespace model {

/// The two cards that a level-up offers when no ability can take a level.
struct InRaceRewardHandlerConfig {
    struct ResourceCard {
        AssociatedGroupColor Color = AssociatedGroupColor::Blue;
        const CountableItemConfig* Countable = nullptr;
        float Amount = 0;
    };

    struct RecoverHealthCard {
        AssociatedGroupColor Color = AssociatedGroupColor::Green;
        std::string Icon;
        std::string HeaderKey;
        std::string DescriptionKey;
    };

    ResourceCard MoneySource;
    RecoverHealthCard RecoverHealthSource;
};

}  // namespace model
