#pragma once

#include "engine/di/Container.h"

namespace app {

/// What fills the application's container, after the kit's services.
std::vector<Installer> ApplicationInstallers();

// What fills the containers of the scenes.
std::vector<Installer> MainMenuInstallers();
std::vector<Installer> RaceSceneInstallers();

}  // namespace app
