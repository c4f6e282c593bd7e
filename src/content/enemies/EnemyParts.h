#pragma once

#include "engine/models/ModelInstance.h"
#include "engine/render/particles/Emitters.h"
#include "gameplay/enemies/BaseEnemy.h"
#include "kit/audio/AudioData.h"

/// What the templates of soldiers and enemy cars are built from.
namespace content::enemies {

// The colours of danger.
inline const Color Red = Color::Hex(0xf22b1d);
inline const Color Orange = Color::Hex(0xff8a1e);

/// The health, the hit tint, the aim priority and the watch on the model's visibility.
BaseEnemy::Settings AddVitals(SceneObject& root, ModelInstance& model, EnemyType type,
                              const AudioData* hitSound = nullptr);
/// The mark of an elite.
void AddHealthBar(SceneObject& root, const BaseEnemy::Settings& vitals, float height);
/// Lets a shot end its flight on the car or the obstacle that it touches.
void AddTouch(SceneObject& projectile, float radius);

}  // namespace content::enemies
