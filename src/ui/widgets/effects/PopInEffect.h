#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ui {

/// Lets its object spring up to full size whenever it is shown.
class PopInEffect final : public Component {
private:
    void OnEnable() override;

    Tween _tween;
};

}  // namespace ui
