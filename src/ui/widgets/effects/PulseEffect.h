#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ui {

/// Makes its object breathe in size for as long as it is enabled.
class PulseEffect final : public Component {
public:
    struct Settings {
        Vec2 Multiplier{1.25f};
        float LoopDuration = 2;
    };
    PulseEffect() = default;
    explicit PulseEffect(const Settings& settings) : _settings(settings) {}

private:
    void OnCreate() override { _sourceLocalScale = Object().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { Rest(); }
    void Rest();

    Settings _settings;
    Vec2 _sourceLocalScale{1};
    Tween _pulseTween;
};

}  // namespace ui
