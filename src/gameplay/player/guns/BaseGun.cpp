/*
 * Fits the group's turret, if it has one, and ties the gun to the car's current weapon view.
 */
#include "gameplay/player/guns/BaseGun.h"

namespace gameplay {

void BaseGun::UpdateProperties() {
    ProjectileGun::UpdateProperties();
    if (Group().IsActive()) _settings.GunReloadBar->Setup(_cooldown);
}

void BaseGun::Activate() {
    if (const Template turret = Group().Get(PropertyId::WeaponAppearance, Template()))
        _settings.CarAppearance->ReplaceWeapon(turret);
    _view = _settings.CarAppearance->GetWeaponView();
    // Set before the base activation, whose routine spawns projectiles with this parent.
    SetProjectileParent(_view->ProjectileStart());
    ProjectileGun::Activate();
    _view->Activate(_activation, *_audioPlayer3D);
}

}  // namespace gameplay
