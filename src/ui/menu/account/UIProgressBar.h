#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/tween/Tween.h"

namespace ui {

/// A bar that fills up to a value, and may count that value in a text.
class UIProgressBar : public Component {
public:
    struct Settings {
        Ref<Image> Filling;
        /// Optional; shows "value / maximum".
        Ref<engine::Text> Text;
    };
    explicit UIProgressBar(Settings settings) : _settings(std::move(settings)) {}

    float CurrentValue() const { return _currentValue; }
    float MaxValue() const { return _maxValue; }

    /// Does nothing while the bar is switched off.
    virtual void SetProgressBar(float appendedAmount, float currentValue, float maxValue, float duration,
                                std::function<void()> onComplete = {});
    /// What the text says once the bar is full. The key goes before the plain text.
    void SetOnFillingText(std::string text) { _onFillingText = std::move(text); }
    void SetOnFillingTextKey(std::string key) { _onFillingTextKey = std::move(key); }

protected:
    virtual void OnCustomCounterComplete();

private:
    Settings _settings;
    float _currentValue = 0;
    float _maxValue = 0;
    std::string _onFillingText;
    std::string _onFillingTextKey;
    Tween _fillTween;
    TaskScope _counter{this};
};

}  // namespace ui
