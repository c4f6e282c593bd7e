#pragma once

namespace content {

/// Defines the templates "PickUps/..." that config/pickups.json names.
void DefinePickUps();

}  // namespace content
