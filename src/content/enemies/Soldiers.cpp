/*
 * Defines a template for each kind of soldier in each level's dress, together with the spit and
 * the effects they use. A Kind holds the numbers, the effects and a function that adds the weapon,
 * and BuildSoldier assembles any of them from that. Death and strike effects belong to the kind
 * and are shared by all dresses, while the rising effect belongs to the dress. The spitter finds
 * its projectile by template name, so DefineSpit has to register the same string.
 */
#include "content/effects/PooledEffects.h"
#include "content/enemies/EnemyParts.h"
#include "content/enemies/EnemyTemplates.h"
#include "engine/data/Files.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/TrailRenderer.h"
#include "gameplay/enemies/movement/SimpleCharController.h"
#include "gameplay/enemies/soldier/AnimatorController.h"
#include "gameplay/enemies/soldier/Enemy.h"
#include "gameplay/enemies/soldier/EnemyProjectileGun.h"
#include "gameplay/projectiles/BulletProjectile.h"

namespace content {
namespace {

using namespace enemies;

/// The look of one level's soldiers.
struct Dress {
    // Part of both the template's name and the model's file name, so a change here must be matched
    // in the assets and wherever soldiers are spawned by name.
    std::string Name;
    /// Of the ground that they rise from.
    Color Dust;
    // Colours the debris thrown up as a soldier rises, beside the softer dust.
    Color Clods;
};

/// One kind of soldier.
struct Kind {
    // The last part of the template's name, as in "enemies/town/Runner".
    std::string Name;
    // The file's name under "soldiers/", without the dress.
    std::string Model;
    // An elite also gets a health bar.
    EnemyType Type = EnemyType::BasicEnemy;
    float Radius = 0.5f;
    // Measured up from the root, which stands on the ground. It sets the capsule and the height of
    // an elite's bar.
    float Height = 2;
    float Mass = 1;
    const char* Voice = nullptr;
    Template Death;
    // Left empty for the spitter, whose hit is shown by its projectile.
    Template Strike;
    // Passed on as DisableAttackForEnemiesTurnedFront. The shambler and the runner set it.
    bool FearsBumper = false;
    // Adds the weapon to the soldier and returns it. BuildSoldier calls this without a check, so
    // each kind must set it.
    EnemyWeapon& (*AddWeapon)(SceneObject& root, ModelInstance& model) = nullptr;
};

const Color Slime = Color::Hex(0x6fbf2e);
const Color DarkSlime = Color::Hex(0x3f7a24, 0.55f);
const Color Bone = Color::Hex(0xf3ecd8);

// Sizes and heights grow with the argument and the remaining numbers stay. At the brute's 2.2 the
// splash is 2.6 * 2.2 = 5.72 large and is raised by 2.2. The stain is not raised, because it
// belongs on the ground.
std::vector<Emitter> Burst(float size) {
    // Smoke serves as a splash here: it lives for less than half a second and is given gravity.
    const Emitter splash = emitters::Smoke(Slime, 2.6f * size, 5).With([](Emitter& puffs) {
        puffs.Lifetime = {0.25f, 0.45f};
        puffs.Gravity = 6;
    });
    return {emitters::Stain("fx/splat", DarkSlime, 2.2f * size, 2.5f), splash.Raised(size),
            emitters::Debris(Slime, 2.2f * size, 4).Raised(size), emitters::Debris(Bone, 1.4f * size, 2).Raised(size),
            emitters::Flash(Bone, 2 * size).Raised(1.2f * size)};
}

void DefineSpit() {
    const Template splat =
        DefineBurst("enemies/effects/SpitSplat", {emitters::Stain("fx/splat", Red.WithAlpha(0.6f), 2.2f, 0.7f),
                                                  emitters::Debris(Orange, 1.2f, 5), emitters::Flash(Red, 1.8f)});
    // The splat is silent, and the sound of the hit comes from the projectile's AudioData.
    Template::Define("enemies/Spit", [splat](SceneObject& root) {
        AddTouch(root, 0.4f);
        auto& trail = root.Add<TrailRenderer>({.Time = 0.25f, .Width = 0.6f, .ColorOverLife = {Orange, Red}});
        AttachModel(root, "enemies/spit");
        // The same kind of arc as the truck's shell, but flatter, with its peak at 1.6 instead of
        // 2.
        root.Add<BulletProjectile>({.Base = {.YAxisTrajectoryMultiplier = Curve::Smooth({{0, 0}, {0.5f, 1.6f}, {1, 0}}),
                                             .AudioData = Sound("enemies/splat"),
                                             .ExplosionEffect = splat},
                                    .Trail = trail});
    });
}

// The claws need nothing from the model. The parameter is there to fit Kind::AddWeapon.
EnemyWeapon& AddClaws(SceneObject& root, ModelInstance&) {
    return root.Add<EnemyWeapon>();
}

EnemyWeapon& AddGullet(SceneObject& root, ModelInstance& model) {
    SceneObject& muzzle = model.Node("Muzzle");
    // It must not play on enable, or each spitter would spray as it appears. The gun gets it as
    // its ShootParticle.
    auto& spray = muzzle.Add<ParticleSystem>(
        {.Emitters = {emitters::Sparks(Orange, 1.2f, 4), emitters::Flash(Orange, 1.5f)}, .PlaysOnEnable = false});
    return root.Add<EnemyProjectileGun>(
        {.ProjectileParent = muzzle, .ShootParticle = spray, .Projectile = "enemies/Spit"});
}

/// Their blow hurts, so their reach is marked on the ground. Ramming them spoils the next one.
EnemyWeapon& AddFists(SceneObject& root, ModelInstance&) {
    root.AddChild("Reach").Add<GroundDecal>(
        {.Size = {6, 6}, .Fill = Red.WithAlpha(0.13f), .Rim = Red.WithAlpha(0.75f), .PulseRate = 1.5f});
    SceneObject& fists = root.AddChild("Fists");
    // The fists are a child of their own because an object has one layer, and the root's is Enemy.
    fists.SetLayer(Layers::EnemyWeapon);
    // As a trigger it notices what it overlaps without pushing it.
    fists.Add<SphereCollider>({.Radius = 1.2f, .Centre = Axis::Up, .IsTrigger = true});
    return fists.Add<EnemyWeapon>();
}

// Components are added before those that refer to them, and Enemy comes last because it takes them
// all. The appearance is a separate argument since it depends on the dress and not on the kind.
void BuildSoldier(SceneObject& root, const Kind& kind, const std::string& modelName, Template appearance) {
    root.SetLayer(Layers::Enemy);
    ModelInstance& model = AttachModel(root, modelName).WithBlobShadow();
    auto& clipPlayer = root.Add<ClipPlayer>({.Model = model});

    // With its rotation frozen, a soldier is not tipped over by collisions.
    auto& body = root.Add<Rigidbody>({.Mass = kind.Mass, .FreezeRotation = true});
    // A centre at half the height puts the capsule's foot at the root. The brute's centre is at
    // 1.6 and its capsule reaches from 0 to 3.2.
    auto& capsule =
        root.Add<CapsuleCollider>({.Radius = kind.Radius, .Height = kind.Height, .Centre = {0, kind.Height / 2, 0}});
    const BaseEnemy::Settings vitals = AddVitals(root, model, kind.Type);
    // The brute's bar hangs at 3.2 + 1.8 = 5.
    if (kind.Type == EnemyType::EliteEnemy) AddHealthBar(root, vitals, kind.Height + 1.8f);
    root.Add<Enemy>({.Base = vitals,
                     .Parts = {.EnemyWeapon = kind.AddWeapon(root, model),
                               .AnimatorController =
                                   root.Add<AnimatorController>({.Animation = clipPlayer, .Clips = {{"Run", "Run"}}}),
                               .CharController = root.Add<SimpleCharController>(
                                   {.Rigidbody = body, .Collider = capsule, .GroundLayerMask = Layers::Ground}),
                               .VocSounds = Sound(kind.Voice),
                               .AppearanceParticleTemplate = appearance,
                               .DeathParticleTemplate = kind.Death,
                               .HitParticleSystem = kind.Strike,
                               .DisableAttackForEnemiesTurnedFront = kind.FearsBumper}});
}

/// The kind's model in that dress, or its plain one if it has none.
std::string ModelOf(const Kind& kind, const Dress& dress) {
    // A brute in winter looks for "models/soldiers/brute_winter.json" and falls back to
    // "soldiers/brute". The files are checked once, while the templates are being defined, and not
    // at each spawn.
    const std::string plain = "soldiers/" + kind.Model;
    const std::string dressed = plain + "_" + dress.Name;
    return std::filesystem::exists(AssetPath("models/" + dressed + ".json")) ? dressed : plain;
}

// It also registers the death and strike effects, so it should run once and not once for each
// dress.
std::vector<Kind> DefineKinds() {
    const Template death = DefineBurst("enemies/effects/Death", Burst(1), {.Sound = "enemies/death"});
    const Template scratch =
        DefineBurst("enemies/effects/Scratch", {emitters::Sparks(Orange, 1.6f, 5), emitters::Flash(Red, 1.7f)},
                    {.Sound = "enemies/attack"});
    const Template smash =
        DefineBurst("enemies/effects/Smash",
                    {emitters::Shockwave(Red, 5), emitters::Sparks(Orange, 3, 10), emitters::Flash(Red, 3.6f)},
                    {.Sound = "impacts/hit-metal", .Shake = 0.35f});
    // Fields left out keep the defaults of Kind, so the shambler has a radius of 0.5, a height of
    // 2 and a mass of 1.
    return {{.Name = "Shambler",
             .Model = "shambler",
             .Voice = "enemies/groan",
             .Death = death,
             .Strike = scratch,
             .FearsBumper = true,
             .AddWeapon = AddClaws},
            {.Name = "Runner",
             .Model = "runner",
             .Radius = 0.45f,
             .Voice = "enemies/snarl",
             .Death = death,
             .Strike = scratch,
             .FearsBumper = true,
             .AddWeapon = AddClaws},
            {.Name = "Spitter",
             .Model = "spitter",
             .Radius = 0.6f,
             .Voice = "enemies/spit",
             .Death = death,
             .AddWeapon = AddGullet},
            {.Name = "Brute",
             .Model = "brute",
             .Type = EnemyType::EliteEnemy,
             .Radius = 1.1f,
             .Height = 3.2f,
             .Mass = 4,
             .Voice = "enemies/growl",
             .Death = DefineBurst("enemies/effects/BruteDeath", Burst(2.2f),
                                  {.Sound = "enemies/brute-death", .Shake = 0.3f}),
             .Strike = smash,
             .AddWeapon = AddFists}};
}

}  // namespace

void DefineSoldierTemplates() {
    DefineSpit();
    const std::vector<Kind> kinds = DefineKinds();
    const Dress dresses[] = {{"desert", Color::Hex(0xf3dcae), Color::Hex(0xa9793f)},
                             {"winter", Color::Hex(0xffffff), Color::Hex(0xa9c8e8)},
                             {"town", Color::Hex(0xc9bfb0), Color::Hex(0x6f645a)},
                             {"city", Color::Hex(0x9c9ab8), Color::Hex(0x3a3a4c)}};
    // Four dresses by four kinds give sixteen templates. Only the rising effect is defined anew
    // for each dress.
    for (const Dress& dress : dresses) {
        const Template appearance =
            DefineBurst("enemies/effects/Rise_" + dress.Name,
                        {emitters::Dust(dress.Dust, 2.6f, 4).Raised(0.4f), emitters::Debris(dress.Clods, 1.2f, 3)});
        for (const Kind& kind : kinds) {
            const std::string model = ModelOf(kind, dress);
            // The capture has to be by value: kinds, model and appearance are gone when a soldier
            // is built later. Although kind is a reference here, [=] copies the whole Kind.
            Template::Define(fmt::format("enemies/{}/{}", dress.Name, kind.Name),
                             [=](SceneObject& root) { BuildSoldier(root, kind, model, appearance); });
        }
    }
}

}  // namespace content
