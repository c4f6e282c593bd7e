/*
 * Calls the define functions one after another, from the guns to the tutorial. StartGame runs this
 * after the models are loaded and before the model configurations and the scenes. A new group of
 * templates needs its call here, so that its templates exist once the scenes are added.
 */
#include "content/Content.h"

#include "content/area/AreaWeapons.h"
#include "content/bosses/BossTemplates.h"
#include "content/dialogs/RunDialogs.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/equipment/EquipmentTemplates.h"
#include "content/guns/GunTemplates.h"
#include "content/hud/RaceHud.h"
#include "content/menu/MenuTemplates.h"
#include "content/perks/Perks.h"
#include "content/player/PlayerTemplates.h"
#include "content/run/PickUps.h"
#include "content/startup/StartupTemplates.h"
#include "content/store/StoreTemplates.h"
#include "content/tutorial/TutorialTemplates.h"
#include "content/widgets/ItemCards.h"
#include "content/world/Locations.h"

namespace content {

void DefineTemplates() {
    DefineGunTemplates();
    // One call for the pulses, guardians, chains, fire trails and bombs.
    DefineAreaWeaponTemplates();
    DefineStartupTemplates();
    DefinePerkTemplates();
    DefinePlayerTemplates();
    DefineSoldierTemplates();
    DefineEnemyCarTemplates();
    DefineBossTemplates();
    DefinePickUps();
    DefineRaceHud();
    DefineLocationTemplates();
    DefineCardDialogs();
    DefinePauseDialogs();
    DefineEndOfRunDialogs();
    DefineSettingsDialog();
    DefineMenuTemplates();
    DefineStoreTemplates();
    DefineRewardTemplates();
    DefineEquipmentTemplates();
    DefineTutorialTemplates();
}

}  // namespace content
