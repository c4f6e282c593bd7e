/*
 * Registers the scene's root on creation and throws if another is still registered.
 */
#include "foundation/scenes/SceneRoot.h"

namespace foundation {

void SceneRoot::OnCreate() {
    if (s_currentRoot) throw std::logic_error("There is two or more SceneRoot components on the scene");
    s_currentRoot = this;
}

}  // namespace foundation
