#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace foundation {

/// Scales its object in an endless loop.
class Scaler final : public Component {
public:
    struct Settings {
        float EndValue = 1.1f;
        /// The length of one loop, in seconds.
        float Speed = 1;
        engine::LoopType LoopType = engine::LoopType::Yoyo;
        bool IsActive = true;
    };
    explicit Scaler(const Settings& settings) : IsActive(settings.IsActive), _settings(settings) {}

    bool IsActive;

private:
    void OnStart() override {
        if (IsActive)
            Tweens::Scale(Object(), _settings.EndValue, _settings.Speed).SetLoops(Tween::Forever, _settings.LoopType);
    }
    void OnDestroy() override { Tweens::Kill(&Object()); }

    Settings _settings;
};

}  // namespace foundation
