#pragma once

#include "engine/canvas/draw/Atlas.h"
#include "engine/canvas/draw/Batch.h"
#include "engine/math/Color.h"

namespace engine {

/// Draws the shapes of one element, given in its own units, into the batch.
class Painter {
public:
    /// The colour that a texture is multiplied by, and the ramp that its texels go through first.
    struct Ink {
        Color Tint;
        Vec2 Ramp{1, 0};
    };

    Painter(Atlas& atlas, Batch& batch, const Affine& toScreen, const Rect& clip, Color shade)
        : _atlas(atlas), _batch(batch), _toScreen(toScreen), _clip(clip), _shade(shade) {}

    Atlas& GetAtlas() const { return _atlas; }
    float PixelsPerUnit() const { return _toScreen.Scale(); }

    void Quad(const Rect& area, const Patch& patch, const Ink& ink) const;
    /// The sprite with its border unstretched, as far as the area has room for it; only the share `shown` is drawn.
    void Sliced(const Rect& area, const Sprite& sprite, float borderScale, const Ink& ink,
                const Rect& shown = {{0, 0}, {1, 1}}) const;
    void Tiled(const Rect& area, const Patch& patch, Vec2 tileSize, const Ink& ink) const;
    /// The share of a full turn that starts at the top and runs clockwise.
    void Sector(const Rect& area, const Patch& patch, float share, const Ink& ink) const;

private:
    Batch::Vertex Corner(const Rect& area, const Patch& patch, Vec2 share, const Ink& ink) const;

    Atlas& _atlas;
    Batch& _batch;
    Affine _toScreen;
    Rect _clip;
    Color _shade;
};

}  // namespace engine
