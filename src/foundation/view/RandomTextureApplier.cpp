/*
 * Picks a texture on each enabling, so that a reused object can change its look.
 */
#include "foundation/view/RandomTextureApplier.h"

#include "foundation/collections/IEnumerableExtensions.h"

namespace foundation {

void RandomTextureApplier::OnEnable() {
    _settings.Renderer->SetTexture(IEnumerableExtensions::GetRandom(_settings.Textures));
}

}  // namespace foundation
