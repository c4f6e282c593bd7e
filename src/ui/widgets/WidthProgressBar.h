#pragma once

#include "engine/canvas/text/Text.h"

namespace ui {

/// A bar whose filling is stretched between two widths.
class WidthProgressBar final : public Component {
public:
    struct Settings {
        Ref<RectTransform> Filling;
        float ZeroWidth = 0;
        float OneWidth = 100;
        float Value = 0;
        /// Optional; shows the value in per cent.
        Ref<engine::Text> Text;
    };
    explicit WidthProgressBar(Settings settings) : _settings(std::move(settings)) {}

    float Value() const { return _settings.Value; }
    void SetValue(float value);

private:
    void OnCreate() override { SetValue(Value()); }

    Settings _settings;
};

}  // namespace ui
