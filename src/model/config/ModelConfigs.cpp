/*
 * Fills the resources with the game's configuration in one pass whose order matters, because later
 * loaders look up or receive what earlier ones stored. Each file read here goes from JSON to a
 * typed object that the resources then own.
 */
#include "model/config/ModelConfigs.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "model/entity/config/EntityLoader.h"
#include "model/equipment/EquipmentLoader.h"
#include "model/experience/PlayerExperience.h"
#include "model/levels/LevelLoader.h"
#include "model/recovery/RecoverableResourceConfig.h"
#include "model/shop/PurchaseLoader.h"

namespace model {

namespace {

template <class T>
const T& Keep(std::string_view name, T config) {
    // Returns the stored object, not the moved-from argument, so that a caller can pass it on.
    return Resources::Add(name, std::make_unique<T>(std::move(config)));
}

}  // namespace

void LoadModelConfigs() {
    // Counters come first: prices and rewards find their items by name in the resources.
    Keep("counters", LoadCountableItems(Json::LoadAsset("config/counters.json")));
    Keep("experience", Json::LoadAsset("config/experience.json").As<ExperienceData>());
    Keep("recovery", Json::LoadAsset("config/recovery.json").As<RecoverableResourcesContainer>());
    LoadEntityConfigs();
    // The player's entity must already be loaded by the call above.
    Keep("equipment", LoadEquipmentConfigs(Resources::Get<EntityConfig>(PlayerEntityName)));
    const auto& store = Keep("store", ReadSandboxCatalogue(Json::LoadAsset("config/shop/SandboxStore.json")));
    Keep("purchases", ReadPurchases(Json::LoadAsset("config/shop/Purchases.json"), store));
    LoadLevelConfigs();
}

}  // namespace model
