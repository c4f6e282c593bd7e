#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace foundation {

/// Keeps the orthographic camera on its object in step with a canvas's scale.
class OrthographicCameraSizeScaler final : public Component {
public:
    struct Settings {
        Ref<RectTransform> RootCanvas;
        float BaseCameraOrthographicSize = 1.45f;
    };
    explicit OrthographicCameraSizeScaler(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnEnable() override { StartRoutine(Resize()); }
    Task Resize();

    Settings _settings;
};

}  // namespace foundation
