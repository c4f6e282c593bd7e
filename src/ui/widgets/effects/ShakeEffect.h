#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ui {

/// Shakes its object again and again for as long as it is enabled.
class ShakeEffect final : public Component {
public:
    struct Settings {
        Vec2 ShakeStrength{1};
        int ShakeVibrato = 10;
        float StartDelay = 1;
        float ShakeDuration = 1;
        float LoopDelay = 1;
    };
    ShakeEffect() = default;
    explicit ShakeEffect(const Settings& settings) : _settings(settings) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    Task Shake();

    Settings _settings;
    TaskHandle _shaking;
    Tween _shakeTween;
};

}  // namespace ui
