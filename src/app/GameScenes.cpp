/*
 * Describes the loading, menu and race scenes to the world's Scenes by name, starting objects and
 * installers; the application's installers go in first.
 */
#include "app/GameScenes.h"

#include "app/Installers.h"
#include "app/KitTypes.h"
#include "content/menu/MenuTemplates.h"
#include "content/startup/StartupTemplates.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneId.h"
#include "kit/core/CoreBootstrap.h"

namespace app {

void AddGameScenes() {
    // GameSetup runs whenever the builder does, as the call stands inside the lambda.
    const Template bootstrap =
        Template::Define("CoreBootstrap", [](SceneObject& root) { root.Add<CoreBootstrap>({.Setup = GameSetup()}); });

    Scenes& scenes = World::Get<Scenes>();
    for (Installer& installer : ApplicationInstallers()) scenes.AddApplicationInstaller(std::move(installer));
    scenes.Add({
        .Name = std::string(LoadingSceneName),
        .EarlyObjects = {bootstrap},
        .Objects = {LoadingScreenTemplate},
    });
    scenes.Add({
        .Name = EnumName(SceneId::MainMenu),
        .Installers = MainMenuInstallers(),
        .Objects = {MainMenuTemplate, VideoRewardGuardTemplate},
    });
    // The race scene lists no objects, since its installer creates the camera and the
    // LevelBuilder.
    scenes.Add({
        .Name = EnumName(SceneId::RaceScene),
        .Installers = RaceSceneInstallers(),
    });
}

}  // namespace app
