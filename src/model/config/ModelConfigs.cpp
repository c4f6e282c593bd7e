#include "model/config/ModelConfigs.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "model/entity/config/EntityLoader.h"
#include "model/levels/LevelLoader.h"

namespace model {

void LoadModelConfigs() {
    Resources::Add("counters", std::make_unique<CountableItemsContainer>(
                                   LoadCountableItems(Json::LoadAsset("config/counters.json"))));
    LoadEntityConfigs();
    LoadLevelConfigs();
}

}  // namespace model
