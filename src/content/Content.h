#pragma once

namespace content {

/// Defines every template of the game in the running world.
void DefineTemplates();

}  // namespace content
