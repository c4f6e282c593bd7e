#pragma once

#include "gameplay/effects/SoundCues.h"

namespace gameplay {

/// Plays its sound whenever its object is switched on: the voice of a pooled effect.
class EffectSound final : public SoundCue {
public:
    using SoundCue::SoundCue;

private:
    void OnEnable() override { Play(); }
};

}  // namespace gameplay
