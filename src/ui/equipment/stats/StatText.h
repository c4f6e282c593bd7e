#pragma once

#include "engine/canvas/text/Text.h"

namespace ui {

/// A number that counts to each new value, and then pulses in the colour of a rise or of a fall.
class StatText : public Tracked {
public:
    struct Settings {
        Ref<engine::Text> Text;
        float UpdateAnimationDuration = 0.4f;
        float EndAnimationDuration = 0.15f;
        Color BaseTextDefColor;
        Color BaseTextDecreaseColor;
        Color BaseTextIncreaseColor;
    };
    StatText(Settings settings, std::function<float()> readValue)
        : _settings(std::move(settings)), _readValue(std::move(readValue)) {}

    /// Reads the value in the next frame, once for all the requests until then.
    void RequestUpdate();
    /// Drops a pending request and shows the value last read, at rest.
    void Stop();

private:
    Task UpdateDelayed();
    void UpdateView(float previous);
    void OnCounterComplete(bool hasRisen);
    void Rest();

    Settings _settings;
    std::function<float()> _readValue;
    float _value = 0;
    TaskScope _updating;
    TaskScope _counting;
};

}  // namespace ui
