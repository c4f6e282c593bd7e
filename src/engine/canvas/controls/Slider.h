#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// A value between two bounds, shown from left to right: a bar, or a slider when it is interactable.
/// A bar lets taps through.
class Slider final : public Control {
public:
    struct Settings {
        /// Both are optional. The filling is stretched over the value's share of its parent, and hidden at none.
        Ref<RectTransform> Filling;
        Ref<RectTransform> Handle;
        float Min = 0;
        float Max = 1;
        float Value = 0;
        bool Interactable = false;
        std::string Name;
    };
    explicit Slider(Settings settings);

    Event<float> ValueChanged;

    float Value() const { return _settings.Value; }
    void SetValue(float value);
    float MinValue() const { return _settings.Min; }
    float MaxValue() const { return _settings.Max; }
    void SetMaxValue(float max);
    float NormalizedValue() const;

    bool CatchesTaps() const override { return IsInteractable(); }

private:
    void OnPointerHeld(Vec2 position) override;
    bool KeepsPointer() const override { return true; }
    void Show();

    Settings _settings;
};

}  // namespace engine
