#pragma once

#include <string>

#include "engine/core/NamedEnum.h"

namespace engine {

/// How a sound fades between its two distances. The custom curve eases out at both ends.
NAMED_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom);

/// How a source plays its clip.
struct PlaybackOptions {
    /// The mixer group; the mixer's root when empty.
    std::string Output;
    bool Mute = false;
    bool Loop = false;
    /// With more sounds than voices, those with the lowest number are heard.
    int Priority = 128;
    float Volume = 1;
    /// From -1, left, to 1, right. Stereo clips keep their own image.
    float StereoPan = 0;
    /// From 0, heard alike everywhere, to 1, heard from its place.
    float SpatialBlend = 0;
    float DopplerLevel = 1;
    /// In degrees: 0 is a point, 180 surrounds the listener and 360 mirrors the direction.
    float Spread = 0;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 500;

    // The mixer has no effects and no reverb zones, so these four make no audible difference.
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    float ReverbZoneMix = 1;
};

}  // namespace engine
