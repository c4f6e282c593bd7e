#pragma once

#include "ui/equipment/workbench/WorkbenchBase.h"

namespace ui {

/// Merges three equal items into one of the next rarity.
class Workbench final : public WorkbenchBase {
public:
    struct Settings {
        WorkbenchBase::Settings Bench;
        Ref<WorkbenchAddCell> AddCell1;
        Ref<WorkbenchAddCell> AddCell2;
    };
    explicit Workbench(const Settings& settings)
        : WorkbenchBase(settings.Bench), _cells{settings.Bench.BaseCell, settings.AddCell1, settings.AddCell2} {}

    /// Carries the new item.
    Event<const EquipmentPtr&> Merged;

    const std::vector<EquipmentPtr>& ContainedEquipment() const { return _containedEquipment; }

    bool Lists(const Equipment& item) const override;
    MergeEquipmentItemView::State StateOf(const EquipmentPtr& item) const override;
    bool TryAddItem(const EquipmentPtr& item) override;

private:
    void OnCreate() override;
    void Work(EquipmentService& equipmentService) override;
    /// False when the cell is taken.
    bool TrySetCell(WorkbenchEquipmentCell& cell, const EquipmentPtr& item);
    void OnCellBecameEmpty(const EquipmentPtr& previous);

    /// The base first.
    std::array<Ref<WorkbenchEquipmentCell>, 3> _cells;
    std::vector<EquipmentPtr> _containedEquipment;
};

}  // namespace ui
