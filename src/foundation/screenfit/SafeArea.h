#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Fits its rectangle, anchored and pivoted at its parent's bottom left, into the screen's safe area.
class SafeArea final : public Component {
public:
    enum class ApplyOn { WhenCreated, WhenEnabled, BeforeFirstFrame };
    struct Settings {
        SafeArea::ApplyOn ApplyOn = ApplyOn::WhenCreated;
    };
    SafeArea() = default;
    explicit SafeArea(const Settings& settings) : _applyOn(settings.ApplyOn) {}

    /// Screen pixels to a canvas unit, as the last one to be applied found it.
    static float ScaleFactor();

    void SetSafeArea();

private:
    void OnCreate() override;
    void OnEnable() override { ApplyAt(ApplyOn::WhenEnabled); }
    void OnStart() override { ApplyAt(ApplyOn::BeforeFirstFrame); }
    void ApplyAt(ApplyOn moment);

    ApplyOn _applyOn = ApplyOn::WhenCreated;
};

}  // namespace foundation
