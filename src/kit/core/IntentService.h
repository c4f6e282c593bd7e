#pragma once

#include "engine/platform/Lifecycle.h"
#include "engine/scene/Component.h"

namespace kit {

/// Passes on the application's changes of focus and its suspensions.
class IntentService final : public Component {
public:
    Event<bool> OnFocusChanged;
    Event<bool> OnPauseChanged;

private:
    void OnCreate() override {
        Lifecycle::Get().FocusChanged.Subscribe(this, [this](bool hasFocus) { OnFocusChanged.Raise(hasFocus); });
        Lifecycle::Get().PauseChanged.Subscribe(this, [this](bool isPaused) { OnPauseChanged.Raise(isPaused); });
    }
};

}  // namespace kit
