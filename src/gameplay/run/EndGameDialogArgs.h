#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/Ref.h"
#include "kit/dialog/DialogArgs.h"

namespace kit {
class IAdvertisementService;
}

namespace model {
class ContentGeneratorBase;
class EquipmentService;
struct CountableItemConfig;
}  // namespace model

namespace gameplay {

class GameMaster;

NAMED_ENUM(ResultStatus, None = 0, Defeat = 1, Victory = 2);

/// What the ReviveDialog is opened with. It calls exactly one of the two callbacks.
struct ReviveDialogArgs : DialogArgs {
    static constexpr std::string_view DialogName = "ReviveDialog";

    std::function<void()> Skip;
    std::function<void()> Revive;
    const CountableItemConfig* ResourceForRevive = nullptr;
    int ResourceForReviveAmount = 0;
    IAdvertisementService* AdvertisementService = nullptr;
};

/// What the ResultDialog is opened with.
struct ResultDialogArgs : DialogArgs {
    static constexpr std::string_view DialogName = "ResultDialog";

    model::EquipmentService* EquipmentService = nullptr;
    ContentGeneratorBase* ContentGenerator = nullptr;
    ResultStatus Status = ResultStatus::None;
    /// The level's record as it stood before this run.
    float LevelTimeRecord = 0;
    /// Empty in a run without a game plan.
    Ref<gameplay::GameMaster> GameMaster;
};

}  // namespace gameplay
