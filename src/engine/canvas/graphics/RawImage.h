#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

struct Sprite;

/// A window onto a sprite that repeats without end.
class RawImage final : public Graphic {
public:
    struct Settings {
        std::string Sprite;
        Color Tint;
        /// In sprite widths and heights.
        Rect UvRect{{0, 0}, {1, 1}};
    };
    explicit RawImage(const Settings& settings);

    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

    void Paint(const Painter& painter, const Rect& area) const override;

private:
    const Sprite* _sprite;
    Rect _uvRect;
};

}  // namespace engine
