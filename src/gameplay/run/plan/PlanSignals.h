#pragma once

#include "gameplay/enemies/IEnemy.h"

namespace model {
struct PlanPartConfig;
}

namespace gameplay {

class PartMaster;

NAMED_ENUM(PartStatus, None = 0, Start = 1, End = 2);
NAMED_ENUM(PartType, None = 0, BossFight = 1, BaseFight = 2);

/// A part of the plan has started or ended.
struct OnPartChangeStatus {
    PartStatus Status = PartStatus::None;
    PartMaster* Part = nullptr;
    PartType CurrentPartType = PartType::None;
    const model::PlanPartConfig* PlanPartConfig = nullptr;
};

/// An enemy of the plan has died, whatever killed it.
struct OnEnemyDiedSignal {
    gameplay::EnemyType EnemyType = gameplay::EnemyType::None;
    Vec3 DeathPos{0};
};

/// The run has ended, in victory or defeat.
struct OnGameOverSignal {};

}  // namespace gameplay
