#pragma once

#include "engine/animation/Animator.h"
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"

namespace content::bosses {

/// The fence and the pointer.
void DefineArenaParts();
/// Builds the arena on `root` around its child, the boss. `name` picks the portrait and the texts.
void AddArena(SceneObject& root, UAIAgentBoss& boss, const std::string& name, const AudioData* roar);

}  // namespace content::bosses
