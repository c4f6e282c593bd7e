#pragma once

#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content {

/// The templates of effects that are made when they are needed.
namespace CarEffects {
constexpr const char* Crash = "effects/CarCrash";
constexpr const char* Scrape = "effects/CarScrape";
constexpr const char* Wreck = "effects/CarWreck";
}  // namespace CarEffects

void DefineCarEffects();

// Each of these adds a child to the car, which stays idle until it is played.
ParticleSystem& AddWheelDust(SceneObject& car, const Vec3& position);
ParticleSystem& AddDriftSmoke(SceneObject& car, const Vec3& position);
TrailRenderer& AddTyreMark(SceneObject& car, const Vec3& position);
ParticleSystem& AddSpeedLines(SceneObject& car);
ParticleSystem& AddLandingEffect(SceneObject& car);
ParticleSystem& AddHitEffect(SceneObject& car);
ParticleSystem& AddHealingEffect(SceneObject& car);
ParticleSystem& AddCollectableEffect(SceneObject& car);
ParticleSystem& AddLevelRaisedEffect(SceneObject& car);
ParticleSystem& AddReviveEffect(SceneObject& car);

}  // namespace content
