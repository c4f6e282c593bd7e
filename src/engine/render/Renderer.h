#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something that cameras draw while it is enabled, if they see its object's layer.
class Renderer : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Hands in what there is to draw. It is called only in frames that are drawn, and must not change the game.
    virtual void Submit(DrawList& list) const = 0;

private:
    friend class Graphics;

    /// Its place among the enabled renderers.
    size_t _place = 0;
};

}  // namespace engine
