#pragma once

namespace content {

/// Defines a template with a BaseGunView for each main weapon and its evolution, such as "turrets/Shotgun".
void DefineTurrets();

}  // namespace content
