#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace foundation {

/// Animates the blend shape of the mesh renderer on its object.
class BlendShapeController final : public Component {
public:
    /// A later call ends this one without its callback.
    void SetValue(float value, float duration, std::function<void()> callback = {}, float delay = 0);

private:
    Tween _tween;
};

}  // namespace foundation
