#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Bends a limb of two bones so that its tip stays on a target. The bones point along their +z (a model node's
/// "lookAt"), and the joint between them bends upwards, like a spider's knee.
class LimbSolver : public Component {
public:
    struct Settings {
        Ref<SceneObject> Upper;
        /// A child of the upper bone.
        Ref<SceneObject> Lower;
        /// A child of the lower bone.
        Ref<SceneObject> Tip;
        Ref<SceneObject> Target;
    };
    explicit LimbSolver(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnLateUpdate() override;

    Settings _settings;
};

}  // namespace engine
