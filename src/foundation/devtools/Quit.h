#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Lifecycle.h"
#include "engine/scene/Component.h"

namespace foundation {

/// For test scenes: ends the application on the escape key.
class Quit final : public Component {
private:
    void OnUpdate() override {
        if (Input::Get().WasKeyPressed(Key::Escape)) Lifecycle::Get().RequestQuit();
    }
};

}  // namespace foundation
