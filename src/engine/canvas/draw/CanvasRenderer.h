#pragma once

#include "engine/canvas/Elements.h"
#include "engine/canvas/draw/Atlas.h"
#include "engine/canvas/draw/Batch.h"
#include "engine/core/World.h"

namespace engine {

/// The GL side of the canvas. Ask for it only while drawing.
class CanvasRenderer final : public System {
public:
    CanvasRenderer();

    void Draw(std::span<const Element> elements);
    /// For overlays that bring their own triangles; they flush it themselves.
    Batch& GetBatch() { return _batch; }

private:
    void PaintAroundHole(const Element& element);

    Atlas _atlas;
    Batch _batch;
};

}  // namespace engine
