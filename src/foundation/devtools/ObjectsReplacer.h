#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace foundation {

/// Marks objects that a designer's tool is to replace by a template. It does nothing in the game.
struct ObjectsReplacer final : Component {
    Template Replacement;
    std::vector<Ref<SceneObject>> Targets;
    /// Whether each replacement takes over its target's rotation and scale.
    bool Rotate = true;
    bool Scale = true;
};

}  // namespace foundation
