#pragma once

#include "engine/scene/Component.h"

namespace gameplay {

/// Makes its object hop into being, then bob and turn.
class PickUpView final : public Component {
public:
    struct Settings {
        float Scale = 1;
        float BobHeight = 0.3f;
        /// In degrees per second.
        float Spin = 0;
    };
    explicit PickUpView(Settings settings) : _settings(settings) {}

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Pose();

    Settings _settings;
    float _age = 0;
};

}  // namespace gameplay
