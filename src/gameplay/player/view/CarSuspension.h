#pragma once

#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

/// Rocks a car's body on its wheels: it leans out of turns, squats and dives, and bounces on landing. Looks only.
class CarSuspension final : public Component {
public:
    /// The car's model, with its node Body, is under this component's object.
    explicit CarSuspension(PBMovementCore& movementCore) : _movementCore(movementCore) {}

private:
    void OnFixedUpdate() override;
    void OnUpdate() override;

    Ref<PBMovementCore> _movementCore;
    Ref<SceneObject> _body;
    Vec3 _restPosition{0};
    Vec3 _lastVelocity{0};
    /// How far the body's weight has swung on its springs, along the car's own axes; 1 is the end stop.
    Vec3 _swing{0};
    Vec3 _lastSwing{0};
    Vec3 _swingSpeed{0};
};

}  // namespace gameplay
