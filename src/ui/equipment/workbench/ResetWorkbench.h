/*
 * Declares a workbench with a single input, the base cell, which is also the only record of the
 * item it contains. The result cells are just a preview.
 */
#pragma once

#include "ui/equipment/workbench/WorkbenchBase.h"

namespace ui {

/// Takes an item back to its first level, and refunds its upgrades.
class ResetWorkbench final : public WorkbenchBase {
public:
    struct Settings {
        WorkbenchBase::Settings Bench;
        Ref<WorkbenchEquipmentCell> ResultEquipmentCell;
        std::vector<Ref<WorkbenchCountableItemCell>> ResultResourceCells;
    };
    // The base class takes its copy of Bench before settings is moved from.
    explicit ResetWorkbench(Settings settings) : WorkbenchBase(settings.Bench), _settings(std::move(settings)) {}

    bool ContainEquipment() const { return BaseCell().HasEquipment(); }
    // Null while the cell is empty, so check ContainEquipment before using the item.
    const EquipmentPtr& ContainedEquipment() const { return BaseCell().AttachedEquipment(); }

    bool Lists(const Equipment& item) const override { return item.CanDisassemble(); }
    MergeEquipmentItemView::State StateOf(const EquipmentPtr& item) const override;
    bool TryAddItem(const EquipmentPtr& item) override;

private:
    void OnCreate() override;
    void Work(EquipmentService& equipmentService) override;
    void UpdateWorkbenchInfo();
    void OnBaseBecameEmpty();

    Settings _settings;
};

}  // namespace ui
