#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/passes/DrawList.h"

namespace engine {

/// What one renderer hands in to the main camera's view, as a drawn frame does, before anything is drawn.
class Submitted {
public:
    explicit Submitted(const Renderer& renderer) {
        _list.Begin(Camera::Main()->ViewFor(9.f / 16), {}, false);
        Into::HandIn(renderer, _list);
    }

    /// Four a quad, in the order in which they were handed in.
    const std::vector<EffectVertex>& OnGround() { return _list.OnGround(GroundOrder::Marks).Vertices(); }
    const std::vector<EffectVertex>& InAir() { return _list.InAir({}).Vertices(); }

private:
    struct Into : Renderer {
        static void HandIn(const Renderer& renderer, DrawList& list) { (renderer.*&Into::Submit)(list); }
    };

    DrawList _list;
};

}  // namespace engine
