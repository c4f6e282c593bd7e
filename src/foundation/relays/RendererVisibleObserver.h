#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Tells when the MeshRenderer on its object comes into view and leaves it. The two events strictly alternate.
class RendererVisibleObserver final : public Component {
public:
    bool IsVisible() const { return _isVisible; }

    Event<> BecameVisible;
    Event<> BecameInvisible;

private:
    void OnCreate() override;
    void OnVisibilityChanged(bool isVisible);

    bool _isVisible = false;
};

}  // namespace foundation
