#pragma once

#include "engine/canvas/layout/Rect.h"

namespace engine {

/// What is known of a picture of assets/sprites without loading its pixels.
struct Sprite {
    std::filesystem::path File;
    /// In canvas units.
    Vec2 Size;
    /// The rim that keeps its size when the picture is stretched, from assets/sprites/slices.json.
    Insets Border;

    /// By a name such as "icons/money"; null when there is no such picture.
    static const Sprite* Find(std::string_view name);
    /// Like Find, but a wrong name logs an error. An empty name stands for no picture.
    static const Sprite* Expect(std::string_view name);
};

}  // namespace engine
