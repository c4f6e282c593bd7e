#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The soft spot on the ground that stands in for a shadow at low quality. One on a model's root serves all its parts.
class BlobShadow : public Renderer {
public:
    struct Settings {
        /// The footprint along the object's own x and z.
        Vec2 Size{1, 1};
        /// How tall the thing is: a tall one's shadow reaches further away from the sun.
        float Height = 1;
    };
    explicit BlobShadow(Settings settings) : _settings(settings) {}

protected:
    void Submit(DrawList& list) const override;

private:
    Settings _settings;
};

}  // namespace engine
