#pragma once

#include "engine/render/particles/Emitters.h"
#include "engine/scene/Template.h"

namespace content {

/// What comes with a burst's particles.
struct BurstExtras {
    const char* Sound = nullptr;
    /// The strength of the camera's shake.
    float Shake = 0;
    float ShakeDuration = 0.25f;
};

/// An effect for PlayEffect, which plays once.
Template DefineBurst(std::string_view name, std::vector<Emitter> emitters, const BurstExtras& extras = {});
/// A steady effect for a TrailingEffect to carry.
Template DefineStream(std::string_view name, std::vector<Emitter> emitters, bool ignoresRotation = true);

}  // namespace content
