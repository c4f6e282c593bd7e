/*
 * Runs a task that waits for StartDelay and then shakes the object over and over in real time,
 * until disabling cancels it.
 */
#include "ui/widgets/effects/ShakeEffect.h"

namespace ui {

void ShakeEffect::OnEnable() {
    _shaking = Run(Shake());
}

void ShakeEffect::OnDisable() {
    _shaking.Cancel();
    // A shake ends where it began.
    _shakeTween.Complete();
}

Task ShakeEffect::Shake() {
    co_await Delay(_settings.StartDelay, TimeMode::Real);
    while (true) {
        _shakeTween = Tweens::ShakePosition(Object(), Vec3(_settings.ShakeStrength, 0), _settings.ShakeDuration,
                                            static_cast<float>(_settings.ShakeVibrato))
                          .SetUnscaled();
        // The wait includes the shake itself: with the defaults, one starts every 2 s.
        co_await Delay(_settings.ShakeDuration + _settings.LoopDelay, TimeMode::Real);
    }
}

}  // namespace ui
