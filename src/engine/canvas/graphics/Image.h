#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType {
    /// Stretched over the rectangle; a sprite with a border in slices.json keeps that border's size.
    Stretched,
    /// As large as fits without distortion.
    Fitted,
    /// As small as covers the rectangle without distortion; the rest is cut off. For opaque backdrops only.
    Covering,
    Tiled
};

/// Which part of an image its fill amount shows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite, or a plain colour when it has none.
class Image final : public Graphic {
public:
    struct Settings {
        std::string Sprite;
        Color Tint;
        ImageType Type = ImageType::Stretched;
        FillMethod Fill = FillMethod::Horizontal;
        float FillAmount = 1;
        /// Enlarges the sprite's border or tile.
        float DetailScale = 1;
        bool RaycastTarget = false;
    };
    Image() : Image(Settings{}) {}
    explicit Image(const Settings& settings);

    const std::string& GetSprite() const { return _spriteName; }
    /// A name without a picture logs an error.
    void SetSprite(std::string name);
    /// Shown in place of the sprite until it is set to nothing.
    void SetOverrideSprite(std::string_view name);
    void SetType(ImageType type) { _type = type; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.f, 1.f); }

    bool IsOpaque() const override;
    void Paint(const Painter& painter, const Rect& area) const override;
    /// Paints the colour wherever in the area the sprite is not.
    void PaintInverse(const Painter& painter, const Rect& area, Color color) const;

private:
    void PaintSprite(const Painter& painter, Rect area, Color color, Vec2 ramp) const;

    std::string _spriteName;
    const Sprite* _sprite = nullptr;
    const Sprite* _overrideSprite = nullptr;
    ImageType _type;
    FillMethod _fill;
    float _fillAmount;
    float _detailScale;
};

}  // namespace engine
