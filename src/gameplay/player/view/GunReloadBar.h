/*
 * A single tween drives the slider, and the pause service, with which the bar is registered while
 * enabled, halts and resumes it.
 */
#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/tween/Tween.h"
#include "foundation/pause/PauseService.h"

namespace gameplay {

/// A bar that fills while the main gun reloads.
class GunReloadBar final : public Component, public IPauseHandler {
public:
    explicit GunReloadBar(Slider& slider) : _slider(slider) {}

    // Only stores the time: a fill under way keeps its old length, and the next `Reload` uses the
    // new one.
    void Setup(float reloadTime) { _reloadTime = reloadTime; }
    void Reload();
    void SetPaused(bool isPaused) override { isPaused ? _tween.Pause() : _tween.Play(); }

private:
    void Inject(Container& container) override;
    void OnEnable() override { _pauseService->Register(this); }
    // The bar's first fill begins here without a shot.
    void OnStart() override { Reload(); }
    void OnDisable() override { _pauseService->UnRegister(this); }

    Ref<Slider> _slider;
    float _reloadTime = 0;
    Tween _tween;
    Ref<PauseService> _pauseService;
};

}  // namespace gameplay
