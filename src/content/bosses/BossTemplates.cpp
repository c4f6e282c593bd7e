/*
 * Registers five bosses, for each a death template and an arena template with the boss in it.
 * DefineBossTemplates registers the shared effects and arena parts, then gives DefineBoss a Kind
 * and a matching Arm function per boss. Nothing is built until an arena template is instantiated:
 * then a short-lived BossRig is made on the boss object, the Arm function adds movement and
 * attacks to it, and Finish returns the agent that AddArena takes. The pose names used while
 * arming must be among the Poses of that boss's Kind, and the order of the attacks is their
 * priority.
 */
#include "content/bosses/BossTemplates.h"

#include "content/bosses/Arena.h"
#include "content/bosses/BossEffects.h"
#include "content/bosses/BossRig.h"
#include "content/enemies/EnemyParts.h"
#include "engine/camera/CameraBrain.h"
#include "engine/feedback/Feedbacks.h"
#include "engine/render/particles/Emitters.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/enemies/boss/behaviours/DashBehaviour.h"
#include "gameplay/enemies/boss/behaviours/TriggerAttackBehaviour.h"
#include "gameplay/enemies/boss/lasers/LaserGun.h"
#include "gameplay/enemies/boss/lasers/SpinningLaserBehaviour.h"
#include "gameplay/enemies/movement/AnimatorMovement.h"
#include "gameplay/enemies/movement/SimpleMovement.h"
#include "gameplay/enemies/movement/TankMovement.h"

namespace content {

namespace {

using namespace bosses;
using namespace enemies;
using Target = RangeAttackBehaviour::TargetSelectionType;

/// Keeps the object switched on until the sequence is stopped.
Feedback Showing(Ref<SceneObject> object) {
    // Has no length of its own. If the object must vanish before the sequence is stopped, another
    // step has to switch it off, as endWarning does in AddSpinningLasers.
    return {.Begin = [object] { object->SetActive(true); },
            .Cancel =
                [object] {
                    // The sequence may be stopped after the object is gone, so the reference is
                    // tested first.
                    if (object) object->SetActive(false);
                }};
}

// A charge along a marked lane. The behaviour announces when the run starts and ends, and
// animation, sound, dust and camera shake hang on those two events.
void AddDash(BossRig& rig) {
    SceneObject& lane = rig.Root.AddChild("Lane");
    lane.SetActive(false);
    // Built from the dash's own delay property, so a change to that number carries over to the
    // marking.
    GroundDecal::Settings warning = Warning(rig.Value(PropertyGroupId::Dash, PropertyId::Delay));
    warning.Shape = GroundDecal::Outline::Rectangle;
    warning.Size = {2, 1};
    lane.Add<GroundDecal>(warning);

    // "DashReady" names both the attack's pose and the animator state, and it also stands in
    // Butcher's Poses; rename all of them together.
    auto& dash = rig.Root.Add<DashBehaviour>(
        {.Attack = rig.Attack(PropertyGroupId::Dash, "DashReady"),
         .DashReadyStateName = "DashReady",
         .AdditionalDashDistance = 5,
         .WarningZone = lane,
         .CollisionEffect =
             AddBurst(rig.Root, {},
                      {emitters::Shockwave(Red, 9), emitters::Sparks(Orange, 5, 16), emitters::Flash(Orange, 6)})});
    ParticleSystem& wake = AddStream(rig.Root, {Dust(3.5f, 1).PerDistance(1.5f)});
    // The DashReady pose has LoopsByItself off, so the animator stays in the wind-up until this
    // handler plays "Dash". It holds its own reference to the animator because the rig is a local
    // of the template's builder and is gone by the time a run starts.
    dash.RunStarted.Subscribe(&rig.Animator, [animator = Ref(rig.Animator)] { animator->Play("Dash", 0.1f); });
    dash.RunStarted.Subscribe(&rig.Root.Add<SoundCue>(Sound("bosses/dash")), &SoundCue::Play);
    dash.RunStarted.Subscribe(&wake, &ParticleSystem::Play);
    dash.RunEnded.Subscribe(&wake, &ParticleSystem::Stop);
    dash.RunEnded.Subscribe(&dash, [] { ShakeCamera(0.3f); });
}

// The beam starts at a node of the model and so follows the animated muzzle, while the line and
// the ground track belong to the boss's root.
void AddLaserGun(BossRig& rig) {
    SceneObject& muzzle = rig.Model.Node("LaserMuzzle");
    auto& line =
        rig.Root.Add<LineRenderer>({.Tint = Red, .Style = {.Picture = "fx/solid", .Core = 0.35f}, .Flicker = 0.25f});
    // Switched off here, so that no beam shows before the gun has aimed.
    line.SetEnabled(false);
    auto& gun = rig.Root.Add<LaserGun>(
        {.Attack = rig.Attack(PropertyGroupId::Laser, "Laser"),
         .LineRenderer = line,
         .LaserOrigin = muzzle,
         .Particle =
             AddStream(muzzle, {emitters::Halo(Red, 3.5f).PerSecond(12), emitters::Flash(Orange, 2.4f).PerSecond(20)}),
         .LaserTrack = AddStream(
             rig.Root, {emitters::Stain("fx/scorch", Soot, 1.5f, 1.5f).PerDistance(2),
                        emitters::Flames(Orange, 1.8f, 0.4f).PerSecond(35),
                        emitters::Sparks(Orange, 2.6f).PerSecond(40), emitters::Flash(Red, 2.6f).PerSecond(20)}),
         .FlightSpeed = 0.55f,
         .BeamLayerMask = Layers::Ground | LayerMask{Layers::Player, Layers::DestructibleObject},
         .LaserAimAudio = Sound("bosses/laser-aim"),
         .LaserShootingAudio = Sound("bosses/laser-loop"),
         .LaserShootStartedAudio = Sound("bosses/laser-start")});
    gun.PrepareEnded.Subscribe(&gun, [] { ShakeCamera(0.2f); });
}

// Beams that turn about the boss after a charge. The Length property sets both the warning and the
// ring, so the two cover the same ground.
void AddSpinningLasers(BossRig& rig) {
    // Shared by the warning, the glow and the step that hides the warning; separate numbers would
    // let them drift apart.
    constexpr float ChargeTime = 1.5f;
    const float reach = rig.Value(PropertyGroupId::SpinningLaser, PropertyId::Length);
    // Low enough to meet a car.
    SceneObject& hub = rig.Root.AddChild("Lasers", {0, 1.2f, 0});
    SceneObject& emitter = rig.Model.Node("Emitter");
    ParticleSystem& glow = AddStream(emitter, {emitters::Halo(Red, 4.5f).Raised(1).PerSecond(10),
                                               emitters::Sparks(Orange, 3).Raised(1).PerSecond(25)});

    // Off until Showing(ring) in the spin sequence switches it on, together with the sound
    // components it carries. Its size is a diameter: a reach of 10 gives a ring 20 across.
    SceneObject& ring = rig.Root.AddChild("Reach");
    ring.SetActive(false);
    ring.Add<GroundDecal>(
        {.Size = Vec2(2 * reach), .Fill = Orange.WithAlpha(0.12f), .Rim = Orange, .RimWidth = 0.2f, .PulseRate = 2});
    ring.Add<EffectSound>(Sound("bosses/laser-start"));
    ring.Add<LoopingSound>(Sound("bosses/laser-loop"));

    SceneObject& warning = AddWarning(rig.Root, {}, reach, ChargeTime);
    warning.Add<EffectSound>(Sound("bosses/laser-aim"));
    // Showing switches the warning on at 0 s, and this call switches it off at 1.5 s, while the
    // charge sequence may still be open. If that sequence is cancelled sooner, Showing's own
    // Cancel hides it.
    const auto endWarning = feedbacks::Call([warning = Ref(warning)] { warning->SetActive(false); });

    AttackBehaviour::Settings attack = rig.Attack(PropertyGroupId::SpinningLaser, "SpinStart");
    attack.AttackLayer = {Layers::Player, Layers::DestructibleObject};
    // The hub is both what turns and what the beams hang on, so they sweep round without turning
    // the boss's body, yet move along with it.
    rig.Root.Add<SpinningLaserBehaviour>(
        {.Attack = attack,
         .SpinReadyAnimStateName = "SpinStart",
         .RotationTarget = hub,
         .LasersParent = hub,
         .LaserViewTemplate = Beam,
         .ChargeFeedbacks = hub.Add<FeedbackPlayer>(
             {.Steps = {Showing(warning), feedbacks::Particles(glow, ChargeTime), endWarning.After(ChargeTime)}}),
         .SpinFeedbacks = hub.Add<FeedbackPlayer>(
             {.Steps = {Showing(ring), feedbacks::Particles(glow), feedbacks::CameraShake(0.25f, 0.4f)}})});
}

// A spin that hurts whatever is near. One Radius feeds the trigger, the storm's decal and the
// warning, so what is seen matches what is hit: 6.5 gives a decal 13 across.
void AddWhirl(BossRig& rig) {
    constexpr float Radius = 6.5f;
    SceneObject& trigger = rig.Root.AddChild("Whirl");
    // The trigger is a child with a layer of its own, because the boss itself is on the Enemy
    // layer.
    trigger.SetLayer(Layers::EnemyWeapon);
    trigger.Add<SphereCollider>({.Radius = Radius, .IsTrigger = true});

    SceneObject& storm = rig.Root.AddChild("Storm");
    storm.SetActive(false);
    storm.Add<GroundDecal>({.Size = Vec2(2 * Radius), .Rim = Orange, .Picture = "fx/swirl", .Spin = 720});
    // Particles start on a circle of 0.7 * 6.5 = 4.55, which leaves room for their size and drift
    // before the edge at 6.5.
    const auto aroundTheRim = [](Emitter& emitter) {
        emitter.Shape = EmitterShape::Circle;
        emitter.Radius = 0.7f * Radius;
    };
    storm.Add<ParticleSystem>(
        {.Emitters = {Dust(3, 1).With(aroundTheRim).PerSecond(25),
                      emitters::Sparks(Orange, 3.5f).Raised(0.5f).With(aroundTheRim).PerSecond(70)},
         .IsLooping = true});
    storm.Add<EffectSound>(Sound("bosses/dash"));
    storm.Add<LoopingSound>(Sound("weapons/guardian-loop"));

    // Without an event TimeOf measures to the end of the pose, so the warning lasts through the
    // whole wind-up.
    rig.Root.Add<TriggerAttackBehaviour>({.Attack = rig.Attack(PropertyGroupId::MeleeAoe, "SpinStart"),
                                          .ActiveAnimatorStateName = "Spin",
                                          .Trigger = trigger.Add<ColliderEventsHandler>(),
                                          .WarningZone = AddWarning(rig.Root, {}, Radius, rig.TimeOf("SpinStart")),
                                          .ActiveEffect = storm});
}

// Melee is added first and therefore wins over the dash when both are possible.
void ArmButcher(BossRig& rig) {
    rig.Root.Add<SimpleMovement>();
    rig.AddMelee(4.2f, 3.2f);
    AddDash(rig);
}

// The blow wins over the jump, which is aimed at the enemy here, unlike WreckingBall's.
void ArmFrank(BossRig& rig) {
    rig.Root.Add<AnimatorMovement>({});
    rig.AddMelee(3.8f, 3.6f);
    rig.AddJump(true);
}

// The homing shot wins over the laser. Being homing, it is not the straight kind for which the rig
// adds a warning.
void ArmBrainer(BossRig& rig) {
    rig.Root.Add<SimpleMovement>();
    rig.AddRangeAttack({.Attack = rig.Attack(PropertyGroupId::Rpg, "Shoot"),
                        .LookAtTarget = true,
                        .ProjectileStart = rig.Model.Node("Muzzle")},
                       true);
    AddLaserGun(rig);
}

// Priority runs mortar, barrage, spinning lasers, volley; moving a call changes which attack the
// boss prefers.
void ArmGoliath(BossRig& rig) {
    rig.Root.Add<TankMovement>({.TurningThreshold = 40, .TankTower = rig.Model.Node("Turret")});
    // The mortar and the barrage leave from the same node and share the Barrage clip, but keep
    // separate poses because an animator bool goes by the pose's name.
    SceneObject& racks = rig.Model.Node("BarrageMuzzle");
    rig.AddRangeAttack({.Attack = rig.Attack(PropertyGroupId::Wave, "Mortar"),
                        .TargetSelection = Target::SelfPosition,
                        .ProjectileStart = racks});
    rig.AddRangeAttack({.Attack = rig.Attack(PropertyGroupId::Bombs, "Barrage"),
                        .TargetSelection = Target::DistributeRandomAround,
                        .ProjectileStart = racks});
    AddSpinningLasers(rig);
    rig.AddRangeAttack({.Attack = rig.Attack(PropertyGroupId::Shotgun, "Volley"),
                        .LookAtTarget = true,
                        .ProjectileStart = rig.Model.Node("Muzzle"),
                        .Spreading = RangeAttackBehaviour::ProjectileSpreadingType::Shotgun,
                        .ScatterAngle = 90});
}

// The whirl comes first, then the jump, and the gun is used when neither wins. The shot is aimed
// at the enemy's predicted position.
void ArmWreckingBall(BossRig& rig) {
    rig.Root.Add<SimpleMovement>();
    AddWhirl(rig);
    rig.AddJump(false);
    rig.AddRangeAttack({.Attack = rig.Attack(PropertyGroupId::JustAGun, "Shoot"),
                        .TargetSelection = Target::PredictEnemyPos,
                        .LookAtTarget = true,
                        .ProjectileStart = rig.Model.Node("Muzzle")});
}

// Both builders copy the kind, since the callers pass temporaries and BossRig keeps a reference to
// the one it is given. "Butcher" becomes "bosses/effects/ButcherDeath" and "bosses/Butcher". The
// death template is defined first because Finish needs it.
void DefineBoss(const Kind& kind, void (*arm)(BossRig&)) {
    const Template death = Template::Define("bosses/effects/" + kind.Name + "Death",
                                            [kind](SceneObject& root) { BuildDeath(root, kind); });
    Template::Define("bosses/" + kind.Name, [=](SceneObject& root) {
        SceneObject& boss = root.AddChild(kind.Name);
        boss.SetLayer(Layers::Enemy);
        boss.SetLocalRotation(Euler(0, 180, 0));
        BossRig rig(boss, kind);
        // Must come before Finish, which adds the agent to a body that already has its movement
        // and attacks.
        arm(rig);
        AddArena(root, rig.Finish(death), kind.Name, Sound(kind.Roar));
    });
}

}  // namespace

void DefineBossTemplates() {
    DefineEffects();
    DefineArenaParts();

    // Shared by Butcher and Frank. At 0.66 of normal speed, one second of the clip takes about 1.5
    // seconds.
    const Pose melee{.Name = "Melee", .Speed = 0.66f};
    DefineBoss({.Name = "Butcher",
                .Model = "bosses/butcher",
                .Roar = "bosses/butcher-roar",
                .Poses = {melee, {.Name = "DashReady", .Loop = "Dash", .LoopsByItself = false}}},
               ArmButcher);
    DefineBoss({.Name = "Frank",
                .Model = "bosses/frank",
                .Roar = "bosses/frank-roar",
                .RunSpeed = 1.45f,
                .Poses = {melee, {.Name = "JumpAttack", .Clip = "Jump"}}},
               ArmFrank);
    DefineBoss({.Name = "Brainer",
                .Model = "bosses/brainer",
                .Roar = "bosses/brainer-roar",
                .Radius = 2.2f,
                .Poses = {{"Shoot"}, {"Laser"}}},
               ArmBrainer);
    // Mortar borrows the Barrage clip under its own name, and SpinStart passes into "Spin" by
    // itself, as LoopsByItself stays on.
    DefineBoss({.Name = "Goliath",
                .Model = "bosses/goliath",
                .Roar = "bosses/goliath-roar",
                .Radius = 3.6f,
                .Poses = {{.Name = "Volley", .Speed = 0.6f},
                          {"Barrage"},
                          {.Name = "Mortar", .Clip = "Barrage"},
                          {.Name = "SpinStart", .Loop = "Spin"}}},
               ArmGoliath);
    // SpinStart runs at 0.48 here, so each second of the clip takes about 2.1 seconds and the
    // whirl announces itself for longer.
    DefineBoss({.Name = "WreckingBall",
                .Model = "bosses/wrecking_ball",
                .Roar = "bosses/wrecking-ball-roar",
                .Radius = 2.4f,
                .HasLegs = true,
                .Poses = {{.Name = "SpinStart", .Speed = 0.48f, .Loop = "Spin"},
                          {.Name = "JumpAttack", .Clip = "Jump", .Speed = 0.8f},
                          {"Shoot"}}},
               ArmWreckingBall);
}

}  // namespace content
