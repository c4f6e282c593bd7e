/*
 * Redraws a two-point line on each late update, so the bolt follows both ends as they move. It is
 * hidden once its duration has passed or its source is gone.
 */
#include "gameplay/effects/LightningArc.h"

#include "engine/core/Time.h"

namespace gameplay {

void LightningArc::StrikeFrom(const SceneObject& source) {
    _source = source;
    _strikeTime = Time::Now();
}

void LightningArc::OnLateUpdate() {
    const float age = static_cast<float>(Time::Now() - _strikeTime) / _settings.Duration;
    const bool isShown = _source && age < 1;
    _settings.Line->SetEnabled(isShown);
    if (!isShown) return;
    _settings.Line->SetPoints({_source->Position(), Object().Position() + Axis::Up * _settings.Height});
    // Halfway through, the width is still 75% of the full one; most of the thinning comes at the
    // end.
    _settings.Line->SetStartWidth(_settings.Width * (1 - age * age));
}

}  // namespace gameplay
