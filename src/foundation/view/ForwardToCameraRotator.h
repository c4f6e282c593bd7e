#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Keeps its object looking the way the main camera does.
class ForwardToCameraRotator final : public Component {
private:
    void OnUpdate() override;
};

}  // namespace foundation
