#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace ui {

/// The hand that taps at what the player is to press. Its object's position is the fingertip.
class TutorPointer final : public Component {
public:
    struct Settings {
        Ref<RectTransform> Hand;
        /// From where the hand comes for each tap.
        Vec2 Swing{20, -28};
    };
    explicit TutorPointer(Settings settings) : _settings(std::move(settings)) {}

    /// In screen pixels, and in degrees anticlockwise.
    void Show(Vec2 position, float rotation);
    void Hide() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
};

/// A hand that draws a figure of eight, as a thumb does on the stick.
class SteeringHand final : public Component {
private:
    void OnUpdate() override;

    float _phase = 0;
};

}  // namespace ui
