/*
 * Copies the viewport's size to the element's minimum size at start and after each resize, one
 * physics step later.
 */
#include "foundation/screenfit/LayoutElementScaler.h"

#include "engine/platform/Screen.h"

namespace foundation {

void LayoutElementScaler::OnStart() {
    Screen::Get().Resized.Subscribe(this, [this] { Run(CopySize()); });
    Run(CopySize());
}

Task LayoutElementScaler::CopySize() {
    co_await NextPhysicsStep();
    _settings.LayoutElement->SetMinSize(_settings.ViewportRectTransform->Size());
}

}  // namespace foundation
