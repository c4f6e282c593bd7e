/*
 * Registers the turntable stage, the page and the upgrade and workbench dialogs in one call.
 */
#include "content/equipment/EquipmentTemplates.h"

#include "content/equipment/EquipmentParts.h"

namespace content {

void DefineEquipmentTemplates() {
    DefineTurntableStage();
    DefineEquipmentPage();
    DefineUpgradeDialogs();
    DefineWorkbenchDialogs();
}

}  // namespace content
