#pragma once

#include "model/equipment/EquipmentService.h"
#include "ui/widgets/items/InventoryEquipmentItemView.h"

namespace ui {

/// One slot of the car: the item equipped there, or a toggle that filters the inventory by the slot's type.
class ActiveEquipmentCellView final : public Component {
public:
    struct Settings {
        EquipmentType Type = EquipmentType::None;
        Ref<Toggle> EmptyToggle;
        Ref<InventoryEquipmentItemView> ContainedItem;
    };
    explicit ActiveEquipmentCellView(Settings settings) : _settings(std::move(settings)) {}

    Event<EquipmentItemView&> ContainedItemSelected;
    Event<EquipmentType, bool> OnEmptyFilterChanged;

    EquipmentType Type() const { return _settings.Type; }
    /// Its object is active only while the slot holds an item.
    InventoryEquipmentItemView& ContainedItem() const { return *_settings.ContainedItem; }

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAnyActiveChanged(const Equipment& item);
    void UpdateContainedItem();
    void ShowTarget();

    Settings _settings;
    Ref<EquipmentService> _equipmentService;
    EquipmentPtr _targetEquipment;
};

/// The car's slots.
class ActiveEquipmentsController final : public Component {
public:
    struct Settings {
        std::vector<Ref<ActiveEquipmentCellView>> ActiveEquipmentCellViews;
    };
    explicit ActiveEquipmentsController(Settings settings);

    Event<EquipmentItemView&> EquipmentItemSelected;
    Event<std::optional<EquipmentType>> FilterChanged;

    std::span<const Ref<ActiveEquipmentCellView>> ActiveEquipmentCells() const {
        return _settings.ActiveEquipmentCellViews;
    }

private:
    Settings _settings;
};

}  // namespace ui
