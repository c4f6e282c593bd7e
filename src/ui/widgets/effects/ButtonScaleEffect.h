#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/tween/Tween.h"

namespace ui {

/// Squashes its object for a moment when the button is clicked.
class ButtonScaleEffect final : public Component {
public:
    struct Settings {
        Ref<engine::Button> Button;
        Vec2 ScaleMultiplier{0.9f};
        float ScalingDuration = 0.25f;
    };
    explicit ButtonScaleEffect(Settings settings) : _settings(std::move(settings)) {}

    void Scale();

private:
    void OnStart() override { _sourceLocalScale = Object().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
    Vec3 _sourceLocalScale{1};
    Tween _scalingTween;
};

}  // namespace ui
