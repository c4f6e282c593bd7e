#pragma once

#include "engine/canvas/graphics/Image.h"

namespace foundation {

/// Slides a handle and fills a picture after the toggle on its object.
/// The handle's local x counts from the filling's left edge.
class CustomToggleExtension final : public Component {
public:
    struct Settings {
        Ref<Image> FillingImage;
        Ref<RectTransform> Handle;
        float SwitchDuration = 0.15f;
        bool Inverse = false;
        float AdditionalXAxisOffset = 0;
    };
    explicit CustomToggleExtension(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void SwitchToggle(bool isOn, float duration);

    Settings _settings;
};

}  // namespace foundation
