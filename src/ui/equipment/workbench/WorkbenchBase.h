#pragma once

#include "model/equipment/EquipmentService.h"
#include "ui/equipment/workbench/MergeEquipmentItemView.h"
#include "ui/equipment/workbench/WorkbenchCells.h"

namespace ui {

/// A workbench takes items from a list into its cells, and offers its button once it has all that it needs.
class WorkbenchBase : public Component {
public:
    struct Settings {
        Ref<WorkbenchEquipmentCell> BaseCell;
        Ref<Button> WorkButton;
        /// Says what to do while the button is hidden.
        Ref<SceneObject> Hint;
    };

    Event<> ContainedItemRemoved;
    Event<> OnAddItemFailed;
    Event<> AllCellContainValues;
    /// The items were merged or disassembled.
    Event<> Worked;

    WorkbenchEquipmentCell& BaseCell() const { return *_bench.BaseCell; }

    /// Whether the item belongs in the list, as the workbench stands now.
    virtual bool Lists(const Equipment& item) const = 0;
    virtual MergeEquipmentItemView::State StateOf(const EquipmentPtr& item) const = 0;
    virtual bool TryAddItem(const EquipmentPtr& item) = 0;

protected:
    explicit WorkbenchBase(Settings settings) : _bench(std::move(settings)) {}

    void OnCreate() override;
    void SetReady(bool isReady);
    /// Gives false.
    bool Refuse();

private:
    void Inject(Container& container) override;
    /// Uses the items up and empties the cells.
    virtual void Work(EquipmentService& equipmentService) = 0;

    Settings _bench;
    Ref<EquipmentService> _equipmentService;
    bool _isReady = false;
};

}  // namespace ui
