#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/graphics/Graphic.h"

namespace gameplay {

/// A first tap shows a hint; a second one while the hint is up counts as a double tap.
class DoubleClickArea final : public Control {
public:
    struct Settings {
        std::string Name;
        Ref<Graphic> AfterFirstClickLabel;
        float LabelDisappearingDelay = 2;
        float LabelNormalAlpha = 1;
    };
    explicit DoubleClickArea(const Settings& settings) : Control(settings.Name), _settings(settings) {}

    Event<> DoubleClickDetected;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    Task ShowLabel();
    void FadeLabel(float alpha);

    Settings _settings;
    bool _isLabelShown = false;
};

}  // namespace gameplay
