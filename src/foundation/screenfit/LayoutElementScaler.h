#pragma once

#include "engine/canvas/layout/Layout.h"

namespace foundation {

/// Makes a layout element at least as large as a viewport, such as a page in a swipe view.
class LayoutElementScaler final : public Component {
public:
    struct Settings {
        Ref<RectTransform> ViewportRectTransform;
        Ref<engine::LayoutElement> LayoutElement;
    };
    explicit LayoutElementScaler(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnStart() override;
    Task CopySize();

    Settings _settings;
};

}  // namespace foundation
