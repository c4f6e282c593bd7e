/*
 * Paints a window onto a repeating sprite over the element's rectangle, or nothing without a
 * sprite.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/canvas/draw/Painter.h"

namespace engine {

RawImage::RawImage(const Settings& settings)
    : Graphic(settings.Tint, false), _sprite(Sprite::Expect(settings.Sprite)), _uvRect(settings.UvRect) {}

void RawImage::Paint(const Painter& painter, const Rect& area) const {
    // A window 2 wide shows the sprite twice across the area.
    if (_sprite) painter.Quad(area, painter.GetAtlas().Repeating(*_sprite).Part(_uvRect), {GetColor()});
}

}  // namespace engine
