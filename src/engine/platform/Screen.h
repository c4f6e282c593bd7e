#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/World.h"
#include "engine/math/Vectors.h"

namespace engine {

NAMED_ENUM(ScreenOrientation, Portrait, Landscape);

/// The display as the game sees it, in pixels from the bottom left. The application keeps it in step with the window.
class Screen : public System {
public:
    static constexpr int NoFrameRateCap = -1;

    struct Insets {
        float Left = 0, Bottom = 0, Right = 0, Top = 0;
    };

    static Screen& Get() { return World::Get<Screen>(); }

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return _size; }

    void Resize(glm::ivec2 size) {
        size = glm::max(size, 1);
        if (std::exchange(_size, size) != size) Resized.Raise();
    }

    Event<> Resized;
    /// What notches and rounded corners take from each edge.
    Insets SafeInsets;
    int RefreshRate = 60;
    int TargetFrameRate = NoFrameRateCap;
    bool NeverSleeps = false;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;

private:
    glm::ivec2 _size{720, 1280};
};

}  // namespace engine
