/*
 * Keeps a renderer in the list of Graphics while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"

namespace engine {

void Renderer::OnEnable() {
    World::Get<Graphics>().Add(*this);
}

void Renderer::OnDisable() {
    World::Get<Graphics>().Remove(*this);
}

}  // namespace engine
