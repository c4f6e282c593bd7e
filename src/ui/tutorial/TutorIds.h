/*
 * Names the sequences and steps by which the script, the configuration and the saved progress
 * refer to each other.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace ui {

/// The numbers are saved.
NAMED_ENUM(TutorSequenceId, None = 0, HelperControls = 1, EquipmentIntroduction = 2, EquipmentUpgrade = 3);

// The introduction uses 10 to 14 and the upgrade 20 to 23.
NAMED_ENUM(TutorStepId, None = 0, HelperControlsStep1 = 1, EquipmentIntroduction_OpenEquipPage = 10,
           EquipmentIntroduction_TapEquip = 11, EquipmentIntroduction_ClickApply = 12,
           EquipmentIntroduction_OpenStartRacePage = 13, EquipmentIntroduction_StartRace = 14,
           EquipmentUpgrade_OpenEquipmentPage = 20, EquipmentUpgrade_ClickEquipment = 21,
           EquipmentUpgrade_ClickInfoBtn = 22, EquipmentUpgrade_ClickUpgradeBtn = 23);

}  // namespace ui
