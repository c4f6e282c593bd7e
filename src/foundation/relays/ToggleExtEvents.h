#pragma once

#include "engine/canvas/controls/Button.h"

namespace foundation {

/// Turns a toggle's changes into two events for as long as it is enabled.
class ToggleExtEvents final : public Component {
public:
    struct Settings {
        Ref<Toggle> TargetToggle;
    };
    explicit ToggleExtEvents(const Settings& settings) : _targetToggle(settings.TargetToggle) {}

    Event<> SwitchedOn;
    Event<> SwitchedOff;

private:
    void OnEnable() override {
        _targetToggle->ValueChanged.Subscribe(this, [this](bool isOn) { (isOn ? SwitchedOn : SwitchedOff).Raise(); });
    }

    void OnDisable() override {
        if (_targetToggle) _targetToggle->ValueChanged.Unsubscribe(this);
    }

    Ref<Toggle> _targetToggle;
};

}  // namespace foundation
