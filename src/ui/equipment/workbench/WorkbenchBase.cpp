/*
 * Runs the part that workbenches share: the button, its hint and the ready flag that a derived
 * class sets through SetReady.
 */
#include "ui/equipment/workbench/WorkbenchBase.h"

#include "engine/di/Container.h"

namespace ui {

void WorkbenchBase::Inject(Container& container) {
    _equipmentService = container.Resolve<EquipmentService>();
}

void WorkbenchBase::OnCreate() {
    SetReady(false);
    _bench.WorkButton->Clicked.Subscribe(this, [this] {
        if (!_isReady) return;
        Work(*_equipmentService);
        // Raised after Work, so listeners find the cells already emptied.
        Worked.Raise();
    });
}

void WorkbenchBase::SetReady(bool isReady) {
    _isReady = isReady;
    _bench.WorkButton->Object().SetActive(isReady);
    _bench.Hint->SetActive(!isReady);
    if (isReady) AllCellContainValues.Raise();
}

bool WorkbenchBase::Refuse() {
    OnAddItemFailed.Raise();
    return false;
}

}  // namespace ui
