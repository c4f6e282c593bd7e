#pragma once

#include "engine/camera/VirtualCamera.h"
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"

namespace content::bosses {

/// It looks down as the car's camera does, from further away: an upright screen is too narrow for a duel.
VirtualCamera& AddWideCamera(SceneObject& parent, SceneObject& follow, int priority);
/// The fence and the pointer.
void DefineArenaParts();
/// Builds the arena on `root` around its child, the boss. `name` picks the portrait and the texts.
void AddArena(SceneObject& root, UAIAgentBoss& boss, const std::string& name, const AudioData* roar);

}  // namespace content::bosses
