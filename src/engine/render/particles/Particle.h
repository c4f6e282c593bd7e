#pragma once

#include "engine/render/particles/Emitter.h"

namespace engine {

class DrawList;

/// Where an effect stands.
struct EffectPose {
    Vec3 Position;
    Quat Rotation{1, 0, 0, 0};
    float Scale = 1;
};

/// The two clocks of a particle system.
struct EffectClock {
    double Time = 0;
    /// Time multiplied by the system's speed multiplier; particles fly by this one.
    double Travel = 0;
};

/// The birth of a particle. Its whole life follows from this, so nothing is worked out for a particle that is not
/// drawn.
struct Particle {
    uint32_t Seed;
    float Lifetime;
    EffectClock Birth;
    EffectPose Origin;

    static Particle Born(const Emitter& emitter, uint32_t seed, const EffectClock& birth, const EffectPose& origin);

    bool IsDeadAt(double time) const { return time - Birth.Time >= Lifetime; }
};

/// The state of a particle system that its particles are drawn in.
struct EffectState {
    EffectClock Clock;
    EffectPose Pose;
    Color Tint{1, 1, 1, 1};
    float SpeedMultiplier = 1;
};

void DrawParticles(DrawList& list, const Emitter& emitter, std::span<const Particle> particles,
                   const EffectState& state);

}  // namespace engine
