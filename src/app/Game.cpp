#include "app/Game.h"

#include "engine/localization/Localization.h"
#include "engine/models/Model.h"
#include "engine/scene/Scenes.h"
#include "model/config/ModelConfigs.h"

namespace app {

void StartGame() {
    Localization::Get();
    LoadModels();
    LoadModelConfigs();

    Scenes& scenes = World::Get<Scenes>();
    scenes.Add({.Name = "Loading"});
    scenes.LoadNow("Loading");
}

}  // namespace app
