/*
 * Holds the inventory as plain records between the live items and the save file. EquipmentService
 * hands over the complete list at each save and asks for the records kind by kind when it starts.
 */
#include "model/equipment/EquipmentModelContainer.h"

#include "model/save/SavedRecords.h"

namespace model {

namespace {

// Enumerations are stored as numbers, so renumbering one would change what existing saves mean.
// Missing fields become 0 or false, and the casts check no range; EquipmentService::Restore clamps
// rarity and level.
EquipmentDataModel ReadItem(const Json& record) {
    return {static_cast<EquipmentId>(record.Get("Id", 0)), static_cast<RarityTypeId>(record.Get("RarityTypeId", 0)),
            record.Get("Level", 0), record.Get("IsActive", false), record.Get("IsReceivedRecently", false)};
}

Json WriteItem(const EquipmentDataModel& item) {
    return Json::Object({{"Id", static_cast<int>(item.Id)},
                         {"RarityTypeId", static_cast<int>(item.RarityTypeId)},
                         {"Level", item.Level},
                         {"IsActive", item.IsActive},
                         {"IsReceivedRecently", item.IsReceivedRecently}});
}

}  // namespace

// Keeps the saved order, which decides which of two active records for one slot stays equipped.
std::vector<EquipmentDataModel> EquipmentModelContainer::GetModels(EquipmentId id) const {
    std::vector<EquipmentDataModel> models = _equipmentModels;
    std::erase_if(models, [id](const EquipmentDataModel& item) { return item.Id != id; });
    return models;
}

void EquipmentModelContainer::Update(std::span<const EquipmentPtr> equipment) {
    _equipmentModels.clear();
    for (const EquipmentPtr& item : equipment) _equipmentModels.push_back(item->ToModel());
    DemandSaveImmediate();
}

Json EquipmentModelContainer::Serialize() const {
    return Json::Object({{"EquipmentModels", WriteRecords(_equipmentModels, WriteItem)}});
}

void EquipmentModelContainer::Deserialize(const Json& json) {
    _equipmentModels = ReadRecords(json, "EquipmentModels", ReadItem);
}

}  // namespace model
