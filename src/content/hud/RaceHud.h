#pragma once

namespace content {

/// Defines "Hud/Race", the screen over a run.
void DefineRaceHud();

}  // namespace content
