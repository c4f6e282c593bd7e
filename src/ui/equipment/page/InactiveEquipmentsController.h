#pragma once

#include "model/equipment/EquipmentService.h"
#include "ui/equipment/EquipmentList.h"

namespace ui {

/// The inventory: the items that are not equipped, the new ones first.
class InactiveEquipmentsController final : public EquipmentList {
public:
    InactiveEquipmentsController(Settings settings, EquipmentService& equipmentService, CountService& countService);

    Event<EquipmentItemView&> EquipmentItemSelected;

    /// None shows every type.
    void FilterByType(std::optional<EquipmentType> type);

private:
    std::vector<EquipmentPtr> CollectItems() const override;
    void Fill(EquipmentItemView& card, const EquipmentPtr& item) override;
    void OnAnyItemClicked(EquipmentItemView& card) override { EquipmentItemSelected.Raise(card); }

    Ref<EquipmentService> _equipmentService;
    Ref<CountService> _countService;
    std::optional<EquipmentType> _currentFilter;
};

}  // namespace ui
