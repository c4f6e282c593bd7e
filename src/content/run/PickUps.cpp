/*
 * Builds the things a player can collect during a run. Each template's root carries the layer, the
 * trigger collider, the marks on the ground and the component that handles collecting, while the
 * model below it carries the `PickUpView` that animates it. Experience and money share one
 * parametrised builder; the repair kit, bomb, magnet and crystal have their own and also get a
 * beacon. Where collecting sets off an effect, its burst template is defined first, since the
 * pick-up's builder captures it.
 */
#include "content/run/PickUps.h"

#include "content/effects/PooledEffects.h"
#include "engine/models/ModelInstance.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/particles/Emitters.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/shadows/BlobShadow.h"
#include "gameplay/Layers.h"
#include "gameplay/run/pickups/InteractiveObjectKinds.h"
#include "gameplay/run/pickups/PickUpView.h"
#include "kit/audio/AudioData.h"

namespace content {

namespace {

constexpr Color Sky = Color::Hex(0x35c8ff);
constexpr Color Mint = Color::Hex(0x4fe86a);
constexpr Color Gold = Color::Hex(0xffd233);
constexpr Color Violet = Color::Hex(0xc070ff);

// Experience in its three sizes shares these settings, so a change here alters them all.
constexpr PickUpView::Settings Turning{.Scale = 1.3f, .Spin = 120};
/// For a model that leans towards the camera.
constexpr PickUpView::Settings Facing{.Scale = 1.4f};

// Returns the model and adds no view, so that the caller chooses which part moves: the whole model
// in `AddHoveringBody`, only the crystal in `DefineEnergyCrystal`.
ModelInstance& AddBody(SceneObject& root, std::string_view model) {
    root.SetLayer(Layers::PickUp);
    // The collider sits on the root and not on the model, so scaling the model leaves the 0.3
    // radius as it is.
    root.Add<SphereCollider>({.Radius = 0.3f, .IsTrigger = true});
    return AttachModel(root, model);
}

void AddHoveringBody(SceneObject& root, std::string_view model, PickUpView::Settings view) {
    AddBody(root, model).Object().Add<PickUpView>(view);
}

void AddGlow(SceneObject& root, Color color, float size) {
    root.Add<GroundDecal>({.Size = Vec2(size), .Rim = color, .RimWidth = 0, .Picture = "fx/glow", .Glow = 0.1f});
}

/// Marks the few pick-ups that are worth a detour.
void AddBeacon(SceneObject& root, Color color) {
    root.Add<BlobShadow>({.Size = Vec2(1.3f)});
    // The disc is far wider than the shadow, 3.6 against 1.3, so its rim shows well outside the
    // model.
    root.Add<GroundDecal>({.Size = Vec2(3.6f),
                           .Fill = color.WithAlpha(0.28f),
                           .Rim = color.WithAlpha(0.9f),
                           .RimWidth = 0.14f,
                           .PulseRate = 1});
    const Emitter twinkles = emitters::Twinkles(color, 2.2f).PerSecond(4).Raised(0.8f);
    root.AddChild("Twinkles").Add<ParticleSystem>({.Emitters = {twinkles}, .IsLooping = true});
}

// `model` and `sound` are strings and not views because the builder keeps copies of them and runs
// after this call has returned.
void DefineCountable(std::string_view name, std::string model, PickUpView::Settings view, Color glow, float glowSize,
                     std::string sound) {
    Template::Define(name, [=](SceneObject& root) {
        AddHoveringBody(root, model, view);
        AddGlow(root, glow, glowSize);
        root.Add<InteractiveObjectCountable>({.CollectSound = Sound(sound)});
    });
}

void DefineRepairKit() {
    Template::Define("PickUps/RepairKit", [](SceneObject& root) {
        AddHoveringBody(root, "pickups/repair_kit", {.Scale = 1.6f, .Spin = 60});
        AddBeacon(root, Mint);
        root.Add<InteractiveObjectRepairKit>({.CollectSound = Sound("pickups/repair")});
    });
}

void DefineBomb() {
    // The second ring starts 0.12 late and is smaller, 44 against 70, so it trails the white one.
    const Emitter echo = emitters::Shockwave(Sky, 44, 0.6f).Delayed(0.12f);
    const Template blast = DefineBurst(
        "PickUps/BombBlast", {emitters::Shockwave(Colors::White, 70, 0.55f), echo, emitters::Halo(Sky, 18, 0.3f),
                              emitters::Sparks(Gold, 22, 40), emitters::Flash(Colors::White, 8)});
    Template::Define("PickUps/Bomb", [blast](SceneObject& root) {
        AddHoveringBody(root, "pickups/bomb", {.Scale = 1.5f, .Spin = 60});
        AddBeacon(root, Gold);
        root.Add<InteractiveObjectBomb>({.CollectSound = Sound("pickups/bomb"), .CollectEffect = blast});
    });
}

void DefineMagnet() {
    // Turns an outward shockwave into a ring that closes in: its size falls from full to a
    // twentieth while its opacity rises from 0 to 0.8, so it fades in wide and stays visible as it
    // shrinks.
    const auto closingRing = [](float delay) {
        return emitters::Shockwave(Sky, 30, 0.45f).With([delay](Emitter& emitter) {
            emitter.Delay = delay;
            emitter.IsLocal = true;
            emitter.SizeOverLife = {1, 0.7f, 0.05f};
            emitter.Opacity = {0, 0.8f, 0.8f};
        });
    };
    // The delays of 0, 0.12 and 0.24 make the three rings follow one another inwards.
    const Template pull = DefineBurst("PickUps/MagnetPull", {closingRing(0), closingRing(0.12f), closingRing(0.24f)});
    Template::Define("PickUps/Magnet", [pull](SceneObject& root) {
        AddHoveringBody(root, "pickups/magnet", Facing);
        AddBeacon(root, Sky);
        root.Add<InteractiveObjectMagnet>({.CollectSound = Sound("pickups/magnet"), .CollectEffect = pull});
    });
}

void DefineEnergyCrystal() {
    const Template burst =
        DefineBurst("PickUps/CrystalBurst", {emitters::Shockwave(Violet, 12, 0.5f), emitters::Halo(Violet, 8, 0.5f),
                                             emitters::Twinkles(Colors::White, 6, 18)});
    Template::Define("PickUps/EnergyCrystal", [burst](SceneObject& root) {
        ModelInstance& model = AddBody(root, "pickups/energy_crystal");
        // The scale is set on the whole model, so platform and crystal grow together; the view
        // below therefore sets only a spin.
        model.Object().SetLocalScale(1.4f);
        SceneObject& hover = model.Object().AddChild("Hover");
        // Moving the "Crystal" node under "Hover" lets it turn without the platform, which stays a
        // direct part of the model and is handed to the collecting component below.
        model.Node("Crystal").SetParent(&hover, false);
        hover.Add<PickUpView>({.Spin = 80});
        AddBeacon(root, Violet);
        const InteractiveObjectBase::Settings settings{
            .AnimationDuration = 0.6f, .CollectSound = Sound("pickups/chest"), .CollectEffect = burst};
        root.Add<InteractiveObjectEnergyCrystal>(settings, model.Node("Platform"));
    });
}

}  // namespace

void DefinePickUps() {
    // The three sizes share a sound and differ in model, glow colour and glow size, which grows
    // from 2.8 to 3.8.
    DefineCountable("PickUps/ExperienceSmall", "pickups/experience", Turning, Sky, 2.8f, "pickups/experience");
    DefineCountable("PickUps/ExperienceMedium", "pickups/experience_medium", Turning, Mint, 3.2f, "pickups/experience");
    DefineCountable("PickUps/ExperienceLarge", "pickups/experience_large", Turning, Violet, 3.8f, "pickups/experience");
    DefineCountable("PickUps/Money", "pickups/money", Facing, Colors::White, 3, "pickups/money");
    DefineRepairKit();
    DefineBomb();
    DefineMagnet();
    DefineEnergyCrystal();
}

}  // namespace content
