#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Starts the PositionShaker on its object along a direction that turns with the shaken object.
class LocalPositionShaker final : public Component {
public:
    void StartShake();

private:
    void OnCreate() override;

    Vec3 _defaultDirection;
};

}  // namespace foundation
