#pragma once

#include "engine/scene/Component.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/enemies/movement/IMovementController.h"

namespace gameplay {

/// Moves and turns its object at once, through whatever is in the way.
class SimpleMovement final : public Component, public IMovementController {
public:
    void Move(const Vec3& velocity, bool lookForward) override;
    void Look(const Vec3& direction) override;

private:
    void Inject(Container& container) override;

    Ref<PauseService> _pauseService;
};

}  // namespace gameplay
