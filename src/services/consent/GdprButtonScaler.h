#pragma once

#include "engine/scene/Component.h"

namespace services {

/// Makes the button on its object bounce when it is pressed and when it is let go.
class GdprButtonScaler final : public Component {
private:
    void OnUpdate() override;

    bool _isPressed = false;
};

}  // namespace services
