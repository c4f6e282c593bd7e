#pragma once

#include "gameplay/player/guns/ProjectileGun.h"
#include "gameplay/player/view/CarAppearance.h"
#include "gameplay/player/view/GunReloadBar.h"

namespace gameplay {

/// The car's main gun: it fires from the turret on the roof, aims it, and drives the reload bar.
/// A group with a WeaponAppearance of its own, an evolution, brings that turret along.
class BaseGun : public ProjectileGun {
public:
    struct Settings {
        ProjectileGun::Settings Gun;
        Ref<gameplay::CarAppearance> CarAppearance;
        Ref<gameplay::GunReloadBar> GunReloadBar;
    };
    explicit BaseGun(const Settings& settings) : ProjectileGun(settings.Gun), _settings(settings) {}

    void UpdateProperties() override;

protected:
    void Activate() override;
    void UpdateGunView() override { _view->SetTarget(_target); }
    void PlayShootEffect() override { _view->Shoot(); }
    void Reload() override { _settings.GunReloadBar->Reload(); }

private:
    Settings _settings;
    Ref<BaseGunView> _view;
};

}  // namespace gameplay
