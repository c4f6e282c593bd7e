#pragma once

#include "engine/canvas/layout/RectTransform.h"
#include "foundation/scenes/ILoadingCurtain.h"

namespace ui {

/// Two doors that close over the screen while a scene changes. It outlives every scene.
class LoadingCurtain final : public Component, public ILoadingCurtain {
public:
    static constexpr std::string_view TemplateName = "LoadingCurtain";

    struct Settings {
        /// Everything that shows; it is switched off while the curtain is open.
        Ref<SceneObject> View;
        /// Each covers its half of the view.
        Ref<RectTransform> UpperDoor;
        Ref<RectTransform> LowerDoor;
        /// Grows in the middle as the doors meet.
        Ref<SceneObject> Emblem;
        float ShowDuration = 0.4f;
        float HideDuration = 0.4f;
    };
    explicit LoadingCurtain(const Settings& settings) : _settings(settings) {}

    Task Show() override { return Slide(1, _settings.ShowDuration); }
    Task Hide() override { return Slide(0, _settings.HideDuration); }

private:
    void OnCreate() override;
    Task Slide(float closure, float duration);
    void SetClosure(float closure);

    Settings _settings;
    /// From 0, open, to 1, shut.
    float _closure = 0;
};

}  // namespace ui
