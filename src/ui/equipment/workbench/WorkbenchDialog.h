#pragma once

#include "kit/dialog/DialogView.h"
#include "ui/equipment/EquipmentList.h"
#include "ui/equipment/workbench/WorkbenchBase.h"

namespace ui {

/// The owned items that a workbench has a use for. Tapping one puts it there.
class WorkbenchItemsListView final : public EquipmentList {
public:
    WorkbenchItemsListView(Settings settings, EquipmentService& equipmentService, WorkbenchBase& workbench);

private:
    std::vector<EquipmentPtr> CollectItems() const override;
    void Fill(EquipmentItemView& card, const EquipmentPtr& item) override;
    void OnAnyItemClicked(EquipmentItemView& card) override;

    Ref<EquipmentService> _equipmentService;
    Ref<WorkbenchBase> _workbench;
};

/// A workbench above its list.
class WorkbenchDialog : public DialogView {
public:
    struct Settings {
        Ref<Button> CloseButton;
        EquipmentList::Settings List;
        Ref<WorkbenchBase> Workbench;
    };
    explicit WorkbenchDialog(Settings settings)
        : DialogView({.CloseButton = settings.CloseButton}), _settings(std::move(settings)) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override { _itemsListView->Enable(); }

    Settings _settings;
    std::optional<WorkbenchItemsListView> _itemsListView;
};

/// The dialog of the merge workbench.
class MergeEquipmentDialog final : public WorkbenchDialog {
public:
    static constexpr std::string_view DialogName = "MergeEquipmentDialog";
    using WorkbenchDialog::WorkbenchDialog;
};

/// The dialog of the disassembly workbench.
class ResetEquipmentDialog final : public WorkbenchDialog {
public:
    static constexpr std::string_view DialogName = "ResetEquipmentDialog";
    using WorkbenchDialog::WorkbenchDialog;
};

}  // namespace ui
