#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Keeps a marker where its object's line of sight ends, or on the object when nothing is in sight.
class RaycastTranslator final : public Component {
public:
    struct Settings {
        Ref<SceneObject> TargetTransform;
        engine::LayerMask LayerMask;
    };
    explicit RaycastTranslator(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnUpdate() override;

    Settings _settings;
};

}  // namespace foundation
