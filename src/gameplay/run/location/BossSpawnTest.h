#pragma once

#include "engine/scene/Component.h"

namespace gameplay {

class LevelBuilder;

/// For level designers: shows where the boss arena would appear for a car standing at its object.
class BossSpawnTest final : public Component {
public:
    /// Moves its object to the closest boss spawn point.
    void CheckPosition();

private:
    void Inject(Container& container) override;

    Ref<LevelBuilder> _levelBuilder;
};

}  // namespace gameplay
