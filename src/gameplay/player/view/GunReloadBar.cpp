/*
 * Each reload restarts a linear tween of the slider from 0 to its maximum.
 */
#include "gameplay/player/view/GunReloadBar.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"

namespace gameplay {

void GunReloadBar::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
}

void GunReloadBar::Reload() {
    _tween.Kill();
    _slider->SetValue(0);
    _tween = Tweens::SliderValue(*_slider, _slider->MaxValue(), _reloadTime).SetEase(Ease::Linear);
    // A reload can begin during a pause, and the new tween has to take on that state itself.
    SetPaused(_pauseService->IsPaused());
}

}  // namespace gameplay
