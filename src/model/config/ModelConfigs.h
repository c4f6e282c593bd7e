#pragma once

namespace model {

/// Loads and cross-checks the game's data into the resources. Templates must be defined before.
/// A mistake throws a JsonError that names the file, the field and the reason.
void LoadModelConfigs();

}  // namespace model
