/*
 * Paints an element's rectangle with a sprite or a plain colour, cut to the fill amount. Paint and
 * PaintInverse differ in colour and ramp but share PaintSprite, which adjusts the area or the
 * patch to the image type and then picks the painter call.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/canvas/draw/Painter.h"

namespace engine {

Image::Image(const Settings& settings)
    : Graphic(settings.Tint, settings.RaycastTarget),
      _type(settings.Type),
      _fill(settings.Fill),
      _detailScale(settings.DetailScale) {
    SetSprite(settings.Sprite);
    SetFillAmount(settings.FillAmount);
}

void Image::SetSprite(std::string name) {
    _spriteName = std::move(name);
    _sprite = Sprite::Expect(_spriteName);
}

void Image::SetOverrideSprite(std::string_view name) {
    _overrideSprite = Sprite::Expect(name);
}

void Image::SetNativeSize() {
    if (_sprite) RectOf(*this).SetSize(_sprite->Size);
}

bool Image::IsOpaque() const {
    // A sprite may have see-through texels, so Stretched counts only without one, while Covering
    // is taken as opaque whatever its picture.
    const bool isSolid = _type == ImageType::Covering || (_type == ImageType::Stretched && !_sprite);
    return isSolid && Alpha() == 1 && _fillAmount == 1;
}

void Image::Paint(const Painter& painter, const Rect& area) const {
    // An icon that has not been given its picture yet must not show as a square.
    if (!_sprite && _type == ImageType::Fitted) return;
    PaintSprite(painter, area, GetColor(), {1, 0});
}

void Image::PaintInverse(const Painter& painter, const Rect& area, Color color) const {
    if (_sprite) PaintSprite(painter, area, color, {-1, 1});
}

void Image::PaintSprite(const Painter& painter, Rect area, Color color, Vec2 ramp) const {
    // Fitting a sprite into no room would divide zero by zero.
    if (area.IsEmpty()) return;
    const Painter::Ink ink{color, ramp};
    const Sprite* sprite = _overrideSprite ? _overrideSprite : _sprite;
    Patch patch = sprite ? painter.GetAtlas().Of(*sprite) : Patch{};
    Rect shown{Vec2(0), Vec2(1)};
    shown.Max[_fill == FillMethod::Vertical ? 1 : 0] = _fillAmount;

    if (sprite) {
        const Vec2 stretch = area.Size() / sprite->Size;
        const auto middle = [](Vec2 share) { return Rect{0.5f - share / 2.f, 0.5f + share / 2.f}; };
        switch (_type) {
            // In an area of 200 by 100, a sprite of 50 by 50 has a stretch of (4, 2); the shares
            // (0.5, 1) leave the middle 100 by 100.
            case ImageType::Fitted: area = area.Part(middle(std::min(stretch.x, stretch.y) / stretch)); break;
            // The area stays whole and the patch is cut instead: the same stretch gives (1, 0.5),
            // the middle half of the sprite's height.
            case ImageType::Covering: patch = patch.Part(middle(stretch / std::max(stretch.x, stretch.y))); break;
            case ImageType::Tiled: return painter.Tiled(area.Part(shown), patch, sprite->Size * _detailScale, ink);
            case ImageType::Stretched:
                // A radial fill goes on to Sector, which stretches the border with the rest.
                if (sprite->Border.Total() == Vec2(0) || _fill == FillMethod::Radial) break;
                return painter.Sliced(area, *sprite, _detailScale, ink, shown);
        }
    }

    if (_fill == FillMethod::Radial) {
        painter.Sector(area, patch, _fillAmount, ink);
    } else {
        // Cutting both by the same shares crops the picture instead of squeezing it; a fill of 0
        // leaves an empty area, which Quad skips.
        painter.Quad(area.Part(shown), patch.Part(shown), ink);
    }
}

}  // namespace engine
