/*
 * Assembles a boss from its Kind. The constructor adds model, animator, body and, if the kind has
 * them, walking legs; the Add methods then attach attacks, and Finish adds health and the agent.
 * Finish comes last, since it passes on the receivers that AddRangeAttack has collected. A pose's
 * name ties things together: it is the animator's state, the bool that starts it and the parameter
 * an attack sets. BuildDeath is separate and makes a wreck with its own copy of the model.
 */
#include "content/bosses/BossRig.h"

#include "content/bosses/Arena.h"
#include "content/bosses/BossEffects.h"
#include "content/enemies/EnemyParts.h"
#include "engine/animation/LimbSolver.h"
#include "engine/camera/CameraBrain.h"
#include "engine/data/Resources.h"
#include "engine/feedback/Feedbacks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/particles/Emitters.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/enemies/boss/ai/Battlefield.h"
#include "gameplay/enemies/boss/behaviours/FollowEnemyBehaviour.h"
#include "gameplay/enemies/boss/behaviours/JumpAttackBehaviour.h"
#include "gameplay/enemies/boss/behaviours/LookAtEnemyBehaviour.h"
#include "gameplay/enemies/boss/behaviours/MeleeBehaviour.h"
#include "gameplay/enemies/boss/legs/Mech.h"
#include "gameplay/health/HealthEventsEffects.h"

namespace content::bosses {

using namespace enemies;

namespace {

/// Round the body, so that diagonal legs step together.
constexpr std::array LegNames{"FrontL", "FrontR", "RearR", "RearL"};

// Builds the state machine: Idle, Intro and the run are common to all bosses, and each pose adds a
// state that is entered while the bool of the same name is set and left for Idle when it is
// cleared.
Animator::Settings StatesOf(ModelInstance& model, const Kind& kind) {
    using enum Animator::Test;
    const std::string run = FollowEnemyBehaviour::RunStateName, isRunning = FollowEnemyBehaviour::AnimParamIsRunning;
    Animator::Settings settings{
        .Model = model,
        .States = {
            {"Idle"},
            {"Intro"},
            {.Name = run, .Speed = kind.RunSpeed, .SpeedParameter = FollowEnemyBehaviour::AnimParamMovementSpeed}}};
    auto& transitions = settings.Transitions;
    for (const Pose& pose : kind.Poses) {
        settings.States.push_back({.Name = pose.Name, .Clip = pose.Clip, .Speed = pose.Speed});
        // Poses start from these three states and not from one another, so one attack has to
        // return to Idle before the next begins. "Run" has to be the same name as RunStateName.
        for (const char* from : {"Idle", "Run", "Intro"})
            transitions.push_back({.From = from, .To = pose.Name, .When = {{pose.Name}}});

        // A blow is played to its end, which gives the player a moment before the next.
        const bool isLooping = model.Source().GetClip(pose.Clip.empty() ? pose.Name : pose.Clip).IsLooping;
        transitions.push_back({.From = pose.Name,
                               .To = "Idle",
                               .When = {{pose.Name, IsFalse}},
                               .ExitTime = isLooping ? std::nullopt : std::optional(1.f)});
        if (pose.Loop.empty()) continue;

        settings.States.push_back({pose.Loop});
        // The pose leads into its loop when its clip has ended. Without LoopsByItself no
        // transition leads there, and the loop has to be started from code.
        if (pose.LoopsByItself) transitions.push_back({.From = pose.Name, .To = pose.Loop, .ExitTime = 1});
        transitions.push_back({.From = pose.Loop, .To = "Idle", .When = {{pose.Name, IsFalse}}, .Fade = 0.3f});
    }
    transitions.push_back({.From = "Intro", .To = "Idle", .ExitTime = 1});
    transitions.push_back({.From = "Idle", .To = run, .When = {{isRunning}}});
    transitions.push_back({.From = run, .To = "Idle", .When = {{isRunning, IsFalse}}});
    return settings;
}

/// Gives the object that the leg's foot is held on.
SceneObject& AddFoothold(SceneObject& root, ModelInstance& model, const std::string& leg) {
    // Bones are found by prefix and leg name, such as "FootFrontL", "ShinFrontL" and
    // "ThighFrontL", so a model with legs needs all three for each entry of LegNames.
    SceneObject& foot = model.Node("Foot" + leg);
    // The foothold starts where the foot is in the model's pose, converted into the root's space,
    // so the leg is not bent at the start.
    SceneObject& foothold = root.AddChild("Foothold", root.InverseTransformPoint(foot.Position()));
    // On a child, so that the leg is bent after the foothold has been placed.
    foothold.AddChild("Solver").Add<LimbSolver>({model.Node("Thigh" + leg), model.Node("Shin" + leg), foot, foothold});
    return foothold;
}

void AddLegs(SceneObject& root, ModelInstance& model) {
    std::vector<Mech::LegData> legs;
    const Ref step = root.Add<SoundCue>(Sound("bosses/step"));
    for (const char* name : LegNames) {
        SceneObject& foothold = AddFoothold(root, model, name);
        auto& leg = foothold.Add<LegTarget>(
            {.StepSpeed = 5, .StepLength = 1.7f, .StepCurve = Curve::Smooth({{0, 0}, {0.5f, 1.1f}, {1, 0}})});
        ParticleSystem& dust = AddBurst(foothold, {}, {Dust(2, 3)});
        leg.StepEnded.Subscribe(&dust, &ParticleSystem::Restart);
        // The count is taken before this leg is appended, so the front two legs are the ones that
        // sound. They belong to different diagonal pairs, so each pair is heard once per step and
        // not twice.
        if (legs.size() < 2) leg.StepEnded.Subscribe(step.Get(), &SoundCue::Play);

        // The probe stands above the foot's resting place, at height 4, and moves with the body.
        // It is separate from the foothold, which has to stay behind on the ground until the leg
        // steps.
        SceneObject& probe = root.AddChild("Probe", VectorOps::WithY(foothold.LocalPosition(), 4));
        legs.push_back({leg, probe.Add<LegRaycast>({.GroundMask = Layers::Environment, .VelocityFactor = 8})});
    }
    // The gait is made last because it takes over the finished list of legs.
    root.AddChild("Gait").Add<Mech>(std::move(legs));
}

// Adds to the emitter's own delay and offset instead of replacing them, so a part that is already
// late or raised keeps that. The emitter is a copy, and the caller's stays unchanged.
Emitter Late(Emitter emitter, float delay, const Vec3& offset) {
    emitter.Delay += delay;
    emitter.Offset += offset;
    return emitter;
}

}  // namespace

// StatesOf reads Model while Animator is being initialised, so Model has to be declared before
// Animator in the class: members are initialised in the order of their declaration.
BossRig::BossRig(SceneObject& root, const Kind& kind)
    : Root(root),
      Model(AttachModel(root, kind.Model).WithBlobShadow()),
      Animator(root.Add<engine::Animator>(StatesOf(Model, kind))),
      _kind(kind),
      _entity(Resources::Get<EntityConfig>("bosses/" + kind.Name)),
      // It reaches far into the ground, so that its side is upright wherever a car meets it.
      _body(root.Add<CapsuleCollider>({.Radius = kind.Radius, .Height = 10, .Centre = Axis::Up})) {
    root.Add<Rigidbody>({.Mass = 500, .IsKinematic = true});
    root.Add<Battlefield>(kind.Radius);
    if (kind.HasLegs) AddLegs(root, Model);
}

float BossRig::Value(PropertyGroupId group, PropertyId property) const {
    return _entity.GetPropertyGroup(group).Get<float>(property);
}

float BossRig::TimeOf(const std::string& poseName, std::string_view event) const {
    const Pose& pose = *std::ranges::find(_kind.Poses, poseName, &Pose::Name);
    const Clip& clip = Model.Source().GetClip(pose.Clip.empty() ? pose.Name : pose.Clip);
    const auto found = std::ranges::find(clip.Events, event, &ClipEvent::Name);
    return (found == clip.Events.end() ? clip.Length : found->Time) / pose.Speed;
}

AttackBehaviour::Settings BossRig::Attack(PropertyGroupId group, std::string pose) const {
    return {.Group = group, .Animator = Animator, .AnimatorBoolParam = std::move(pose)};
}

// The kind needs a pose named "Melee". The struck sphere and the warning share spot and radius, so
// the zone shows exactly what is hit, and it is full at the moment of the clip's event. Slam takes
// a width, hence twice the radius.
void BossRig::AddMelee(float reach, float radius) {
    const Vec3 spot(0, 0, reach);
    auto& melee =
        Root.Add<MeleeBehaviour>({.Attack = Attack(PropertyGroupId::Melee, "Melee"),
                                  .AttackSphereOffset = spot,
                                  .AttackSphereRadius = radius,
                                  .WarningZone = AddWarning(Root, spot, radius, TimeOf("Melee", "OnMeleeAnimation"))});
    melee.AnimStarted.Subscribe(&Root.Add<SoundCue>(Sound("bosses/swing")), &SoundCue::Play);
    melee.Struck.Subscribe(&Root.Add<SoundCue>(Sound("bosses/land")), &SoundCue::Play);
    melee.Struck.Subscribe(&AddBurst(Root, spot, Slam(2 * radius)), &ParticleSystem::Restart);
    melee.Struck.Subscribe(&melee, [] { ShakeCamera(0.35f); });
}

void BossRig::AddJump(bool isTowardsEnemy) {
    // The radius comes from the boss's config, so the landing effect follows the balance of the
    // attack.
    const float radius = Value(PropertyGroupId::JumpAttack, PropertyId::ProjectileExplosionRadius);
    auto& jump = Root.Add<JumpAttackBehaviour>({.Attack = Attack(PropertyGroupId::JumpAttack, "JumpAttack"),
                                                .JumpTowardsEnemy = isTowardsEnemy,
                                                .Body = _body,
                                                .LandingParticle = AddBurst(Root, {}, Slam(2 * radius)),
                                                .WarningZoneTemplate = WarningOf(TimeOf("JumpAttack", "OnLanding")),
                                                .CraterTemplate = Crater,
                                                .JumpStartedAudio = Sound("bosses/jump"),
                                                .JumpEndedAudio = Sound("bosses/land")});
    jump.Landed.Subscribe(&jump, [] { ShakeCamera(0.7f, 0.5f); });
}

void BossRig::AddRangeAttack(RangeAttackBehaviour::Settings settings, bool isHoming) {
    // For shells the Speed property is the flight time in seconds, so the zone is full just as the
    // shell lands: a Speed of 1.25 gives a warning of 1.25 seconds. A homing missile has no
    // landing place known beforehand and gets none.
    if (!isHoming) settings.WarningZoneTemplate = WarningOf(Value(settings.Attack.Group, PropertyId::Speed));
    auto& attack = Root.Add<RangeAttackBehaviour>(settings);
    // ProjectileStart must be set by the caller, since the muzzle flash is made its child.
    ParticleSystem& flash = AddBurst(*settings.ProjectileStart, {},
                                     {emitters::Smoke(Color::Hex(0x8a8078), 2, 3), emitters::Flash(Orange, 3.4f)});
    attack.Shot.Subscribe(&flash, &ParticleSystem::Restart);
    // Collected for Finish, which gives the list to the component that passes animation messages
    // on to the attacks.
    _receivers.emplace_back(attack);
}

UAIAgentBoss& BossRig::Finish(Template deathEffect) {
    Root.Add<FollowEnemyBehaviour>({.Animator = Animator});
    Root.Add<LookAtEnemyBehaviour>(0.05f);
    Root.Add<OnAttackAnimationMessageTransmitter>({.Receivers = _receivers});

    auto& health = Root.Add<Health>();
    // Faint, since a boss is under fire all the time.
    Root.Add<HealthEventsEffects>({.Health = health,
                                   .Meshes = Model.Object(),
                                   .HitColor = Colors::White.WithAlpha(0.16f),
                                   .OnHitClip = Sound("impacts/hit"),
                                   .OnDiedVibration = HapticPattern::HeavyImpact});
    return Root.Add<UAIAgentBoss>(
        {.Config = &_entity.Config(), .Health = health, .Body = _body, .AimPriority = 1, .DeathEffect = deathEffect});
}

void BuildDeath(SceneObject& root, const Kind& kind) {
    constexpr float BlowsUpAt = 1.5f;
    SceneObject& body = root.AddChild("Body");
    ModelInstance& model = AttachModel(body, kind.Model).WithBlobShadow();
    body.Add<Animator>({.Model = model, .States = {{"Death"}}});
    // Over the car's camera, for as long as there is a body to watch.
    AddWideCamera(body, body, 1);
    if (kind.HasLegs) {
        // The footholds get no LegTarget and no gait here, so they stay where they are put and the
        // feet stay planted while the death clip moves the body.
        for (const char* leg : LegNames) AddFoothold(body, model, leg);
    }

    std::vector<Emitter> blasts;
    // Five small blasts run up to the big one. They are 1.5 / 5 = 0.3 apart, at 0, 0.3, 0.6, 0.9
    // and 1.2, and the explosion and debris follow at 1.5. Adding a spot shortens the gaps and
    // leaves that moment unchanged.
    const std::array<Vec3, 5> spots{{{0, 4, -1}, {-2, 3, 0}, {2, 4.5f, -1}, {-1, 2, -2}, {1.5f, 2, 0}}};
    for (float delay = 0; const Vec3& spot : spots) {
        for (const Emitter& emitter :
             {emitters::Fireball(Orange, 3.6f, 6), emitters::Sparks(Orange, 4), emitters::Flash(Orange, 5)})
            blasts.push_back(Late(emitter, delay, spot));
        delay += BlowsUpAt / spots.size();
    }
    for (const Emitter& emitter : emitters::Explosion(Orange, 14)) blasts.push_back(Late(emitter, BlowsUpAt, {}));
    blasts.push_back(Late(emitters::Debris(Color::Hex(0x383e4c), 9, 16), BlowsUpAt, Axis::Up));
    root.Add<ParticleSystem>({.Emitters = std::move(blasts), .Duration = 2 * BlowsUpAt, .IgnoresRotation = true});

    const Ref bang = root.Add<SoundCue>(Sound("impacts/explosion-big"));
    // Switches the body alone, with its model and wide camera. Particles and sounds are on the
    // root, so they go on after the body has gone.
    const auto show = [body = Ref(body)](bool isShown) { return feedbacks::Call([=] { body->SetActive(isShown); }); };
    root.Add<EffectSound>(Sound("bosses/death"));
    // The body is shown first because an earlier run would have left it hidden. It disappears at
    // 1.6, when the big blast of 1.5 has already begun to cover it.
    root.Add<FeedbackPlayer>(
        {.Steps = {show(true), feedbacks::CameraShake(0.35f, BlowsUpAt),
                   feedbacks::CameraShake(1, 0.7f).After(BlowsUpAt),
                   feedbacks::Call([bang] { bang->Play(); }).After(BlowsUpAt), show(false).After(BlowsUpAt + 0.1f)},
         .PlaysOnEnable = true});
}

}  // namespace content::bosses
