/*
 * Turns the renderer's visibility reports into events, dropping repeats.
 */
#include "foundation/relays/RendererVisibleObserver.h"

#include "engine/render/MeshRenderer.h"

namespace foundation {

void RendererVisibleObserver::OnCreate() {
    Object().Require<MeshRenderer>().VisibilityChanged().Subscribe(this, &RendererVisibleObserver::OnVisibilityChanged);
}

void RendererVisibleObserver::OnVisibilityChanged(bool isVisible) {
    // The new state is stored before the event is raised, so a handler that asks IsVisible gets
    // the new answer. A first report of false raises nothing.
    if (std::exchange(_isVisible, isVisible) != isVisible) (isVisible ? BecameVisible : BecameInvisible).Raise();
}

}  // namespace foundation
