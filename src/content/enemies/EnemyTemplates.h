#pragma once

namespace content {

/// The foot soldiers in every level's dress, with their spit and their effects.
void DefineSoldierTemplates();
/// The ramming buggy and the gun truck.
void DefineEnemyCarTemplates();

}  // namespace content
