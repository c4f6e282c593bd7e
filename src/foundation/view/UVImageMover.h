#pragma once

#include "engine/canvas/graphics/RawImage.h"

namespace foundation {

/// Scrolls a raw image diagonally without end.
class UVImageMover final : public Component {
public:
    struct Settings {
        Ref<engine::RawImage> RawImage;
        float LoopDuration = 2.5f;
    };
    explicit UVImageMover(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnStart() override;

    Settings _settings;
};

}  // namespace foundation
