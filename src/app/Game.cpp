/*
 * Runs the start-up steps in a fixed order and ends by loading the first scene, which LoadNow
 * finds by the name that AddGameScenes gave it just before.
 */
#include "app/Game.h"

#include "app/GameScenes.h"
#include "content/Content.h"
#include "engine/localization/Localization.h"
#include "engine/models/Model.h"
#include "engine/scene/Scenes.h"
#include "gameplay/Layers.h"
#include "kit/core/MorvanthCoreKitConfig.h"
#include "model/config/ModelConfigs.h"

namespace app {

void StartGame() {
    Localization::Get();
    Layers::SetUpCollisions();
    LoadModels();
    MorvanthCoreKitConfig::Load();
    DefineTemplates();
    LoadModelConfigs();

    AddGameScenes();
    World::Get<Scenes>().LoadNow(LoadingSceneName);
}

}  // namespace app
