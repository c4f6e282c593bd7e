#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Base of a scene's composition root; a scene has at most one. An override of OnCreate calls this one first.
class SceneRoot : public Component {
public:
    /// Null when the loaded scene has none.
    static SceneRoot* Current() { return s_currentRoot.Get(); }

protected:
    void OnCreate() override;

private:
    static inline Ref<SceneRoot> s_currentRoot;
};

}  // namespace foundation
