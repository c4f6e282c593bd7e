#pragma once

#include "engine/render/effects/GroundDecal.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace content::bosses {

inline const Color Soot = Color::Hex(0x241a14, 0.5f);

// Pooled templates.
constexpr const char* Crater = "bosses/effects/Crater";
constexpr const char* Beam = "bosses/effects/Beam";

/// A pooled, round warning that fills up in that many seconds.
Template WarningOf(float seconds);
/// A red zone of radius 1 that fills up until the blow falls.
GroundDecal::Settings Warning(float seconds);
/// Such a zone as a child that is switched off.
SceneObject& AddWarning(SceneObject& parent, const Vec3& position, float radius, float seconds);
/// A child that plays the emitters when it is told to.
ParticleSystem& AddBurst(SceneObject& parent, const Vec3& position, std::vector<Emitter> emitters);
ParticleSystem& AddStream(SceneObject& parent, std::vector<Emitter> emitters);
/// Something heavy hitting the ground, `size` units across.
std::vector<Emitter> Slam(float size);
Emitter Dust(float size, int count);
/// Small clouds that race outwards to that width, and leave the middle clear.
Emitter DustRing(float size);

/// The projectiles, the beam and the crater.
void DefineEffects();

}  // namespace content::bosses
