#pragma once

#include "kit/data/ProgressModel.h"
#include "model/equipment/Equipment.h"

namespace model {

/// The saved inventory.
class EquipmentModelContainer final : public ProgressModel {
public:
    const std::vector<EquipmentDataModel>& EquipmentModels() const { return _equipmentModels; }
    std::vector<EquipmentDataModel> GetModels(EquipmentId id) const;
    /// Replaces the records and writes them at once.
    void Update(std::span<const EquipmentPtr> equipment);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    std::vector<EquipmentDataModel> _equipmentModels;
};

}  // namespace model
