#pragma once

namespace model {

/// The name of the LevelConfigContainer among the resources.
inline constexpr std::string_view LevelCatalogueName = "levels";

/// Adds the pick-ups, every level of config/levels/ with its plan, and the catalogue to the resources.
/// Templates, countable items, entities and equipment come first.
void LoadLevelConfigs();

}  // namespace model
