#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ui {

/// Sweeps its element, a streak of light, across a masked parent again and again for as long as it is active.
class ShineEffect final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _sweep.Kill(); }

    Tween _sweep;
};

}  // namespace ui
