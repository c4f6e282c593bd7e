#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace engine {

/// Fades its element with everything below it, and switches their input.
class CanvasGroup final : public Component {
public:
    struct Settings {
        float Alpha = 1;
        /// Without it the controls below still catch taps, but do not answer.
        bool Interactable = true;
        /// Without it taps pass through everything below.
        bool BlocksRaycasts = true;
    };
    CanvasGroup() = default;
    explicit CanvasGroup(const Settings& settings) : _settings(settings) {}

    float Alpha() const { return _settings.Alpha; }
    void SetAlpha(float alpha) { _settings.Alpha = std::clamp(alpha, 0.f, 1.f); }
    bool IsInteractable() const { return _settings.Interactable; }
    void SetInteractable(bool isInteractable) { _settings.Interactable = isInteractable; }
    bool BlocksRaycasts() const { return _settings.BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _settings.BlocksRaycasts = blocks; }

private:
    Settings _settings;
};

/// The elements below it show, and are tapped, only inside its rectangle.
class RectMask final : public Component {};

/// Turns the Image on its object, a white shape, into a hole in the plain-coloured images below it in the hierarchy.
/// Taps inside its rectangle pass through those.
class Cutout final : public Component {};

}  // namespace engine
