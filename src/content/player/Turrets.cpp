/*
 * Registers one turret template per row of a table, so a further gun needs a row and no new code.
 * `DefineTurrets` gives each template a builder that calls `BuildTurret`, which attaches the
 * model, hangs the flash on its muzzle and hands the parts to a `BaseGunView`. The nodes "Muzzle",
 * "Turret" and "Barrel" are looked up by name, so each model has to contain them.
 */
#include "content/player/Turrets.h"

#include "engine/models/ModelInstance.h"
#include "engine/render/particles/Emitters.h"
#include "engine/scene/Template.h"
#include "gameplay/player/view/BaseGunView.h"

namespace content {
namespace {

struct TurretLook {
    const char* Name;
    const char* Model;
    const char* ShotSound;
    Color Flash;
    float FlashSize;
};

constexpr TurretLook Turrets[] = {
    {"turrets/JustAGun", "turrets/just_a_gun", "weapons/gun", Color::Hex(0xffd23d), 1.7f},
    {"turrets/JustAGunEvolution", "turrets/just_a_gun_evolution", "weapons/gun-evolved", Color::Hex(0x7fe3ff), 2.1f},
    {"turrets/Shotgun", "turrets/shotgun", "weapons/shotgun", Color::Hex(0xffd23d), 2.8f},
    {"turrets/ShotgunEvolution", "turrets/shotgun_evolution", "weapons/shotgun-evolved", Color::Hex(0xb98cff), 3.2f},
    {"turrets/ElectricGun", "turrets/electric_gun", "weapons/electric", Color::Hex(0x4fc8ff), 2},
    {"turrets/ElectricGunEvolution", "turrets/electric_gun_evolution", "weapons/electric-evolved", Color::Hex(0xb98cff),
     2.4f},
    {"turrets/Flamethrower", "turrets/flamethrower", "weapons/flame", Color::Hex(0x4fc8ff), 1.5f},
    {"turrets/FlamethrowerEvolution", "turrets/flamethrower_evolution", "weapons/flame-evolved", Color::Hex(0xb98cff),
     1.8f},
};

void BuildTurret(SceneObject& root, const TurretLook& look) {
    const ModelInstance& model = AttachModel(root, look.Model);
    SceneObject& muzzle = model.Node("Muzzle");
    // The halo is 1.6 times the row's flash size: 1.7 gives a halo of 2.72 behind a flash of 1.7.
    std::vector burst{emitters::Halo(look.Flash, look.FlashSize * 1.6f, 0.12f),
                      emitters::Flash(look.Flash, look.FlashSize)};
    for (Emitter& part : burst) part.IsLocal = true;
    // With `PlaysOnEnable` off, enabling a turret does not set off its flash; the view receives
    // the system as its shot particle.
    auto& flash = muzzle.AddChild("Flash", {0, 0, 0.3f})
                      .Add<ParticleSystem>({.Emitters = std::move(burst), .PlaysOnEnable = false});
    root.Add<BaseGunView>({.RotatableObj = model.Node("Turret"),
                           .ScalableObject = model.Node("Barrel"),
                           .ShotParticle = flash,
                           .ShotSound = Sound(look.ShotSound),
                           .ProjectileStart = muzzle});
}

}  // namespace

void DefineTurrets() {
    // The builder may keep a reference because the table has static storage; a local table would
    // leave it dangling.
    for (const TurretLook& look : Turrets)
        Template::Define(look.Name, [&look](SceneObject& root) { BuildTurret(root, look); });
}

}  // namespace content
