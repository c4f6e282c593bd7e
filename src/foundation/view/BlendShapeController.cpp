/*
 * Drives the renderer's blend shape weight through a bound getter and setter, with one tween at a
 * time.
 */
#include "foundation/view/BlendShapeController.h"

#include "engine/render/MeshRenderer.h"

namespace foundation {

void BlendShapeController::SetValue(float value, float duration, std::function<void()> callback, float delay) {
    MeshRenderer* renderer = &Object().Require<MeshRenderer>();
    // Killed before the new one starts, or both would write the same weight.
    _tween.Kill();
    _tween = Tweens::To(renderer, std::bind_front(&MeshRenderer::BlendShapeWeight, renderer),
                        std::bind_front(&MeshRenderer::SetBlendShapeWeight, renderer), value, duration)
                 .SetDelay(delay);
    if (callback) _tween.OnComplete(std::move(callback));
}

}  // namespace foundation
