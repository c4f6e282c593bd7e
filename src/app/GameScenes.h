#pragma once

namespace app {

inline constexpr std::string_view LoadingSceneName = "Loading";

/// Adds the three scenes, and the application's installers, to the running world.
void AddGameScenes();

}  // namespace app
