/*
 * Builds the place where a boss is fought: the trigger, the outline, the cameras, the health bar
 * and the intro. AddArena gathers them in one ArenaParts, which AddHealthBar and AddIntro
 * complete, and moves it into BossEnvironment at the end. Both helpers read parts.Boss, so it has
 * to be set before they run. The fence and the pointer are templates that the parts refer to by
 * name, defined by DefineArenaParts.
 */
#include "content/bosses/Arena.h"

#include "content/bosses/BossEffects.h"
#include "content/enemies/EnemyParts.h"
#include "content/player/PlayerTemplates.h"
#include "content/uikit/UiKit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/feedback/Feedbacks.h"
#include "engine/models/Model.h"
#include "engine/models/ModelInstance.h"
#include "engine/render/particles/Emitters.h"
#include "gameplay/Layers.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/enemies/boss/arena/BossEnvironment.h"
#include "gameplay/enemies/boss/arena/FenceView.h"

namespace content::bosses {

namespace {

constexpr const char* Fence = "bosses/arena/Fence";
constexpr const char* Pointer = "bosses/arena/Pointer";

/// Over the HUD and under the dialogs.
constexpr int HealthBarOrder = 10;
constexpr int IntroOrder = 20;

// The intro's time line, in seconds. The boss stirs when the camera has nearly arrived.
constexpr float StirsAt = 0.6f;
constexpr float RoarsAt = 1.4f;
constexpr float IntroLength = 3.7f;

void BuildFence(SceneObject& root) {
    constexpr float Thickness = 4, Height = 30;
    root.SetLayer(Layers::Obstacle);
    // The wall is far taller than the fence that is seen, 30 against 3. Its centre at y 13 makes
    // it reach from -2 to 28, and the centre at z 2 makes it reach from 0 to 4, so its near face
    // stays on the fence line however thick it is. It is 1 long, so a scale along x is its length.
    root.Add<BoxCollider>({.Size = {1, Height, Thickness}, .Centre = {0, Height / 2 - 2, Thickness / 2}});
    root.Add<FenceView>({.Section = GetModelMesh("arena/fence"), .SectionLength = 4, .Height = 3});
    root.Add<EffectSound>(Sound("bosses/fence"));
}

void BuildPointer(SceneObject& root) {
    root.Add<ClipPlayer>({.Model = AttachModel(root, "arena/pointer")});
}

void AddHealthBar(SceneObject& root, const std::string& name, ArenaParts& parts) {
    RectTransform& screen = MakeScreen(root.AddChild("BossHud"), HealthBarOrder);
    RectTransform& plate = AddNode(AddSafeArea(screen), "HealthBar", Place::Top({590, 112}, {50, 16}));
    AddLabel(plate, Place::TopLeft({450, 44}, {124, 8}), "Boss_" + name,
             Styles::Heading(Colors::White, TextAlign::Left));
    Slider& slider = AddProgressBar(plate, Place::BottomRight({490, 42}, {0, 16}), Palette::Red);
    AddIcon(AddCard(plate, Place::Left({112, 112}), Color::Hex(0xb3261e)), Place::Fill(4), "bosses/" + name);

    // The bar is bound to the boss's Health here, so the boss must be finished, with its Health
    // added, before the arena is built.
    parts.BossHealthBar = slider.Object().Add<HealthBar>({.Slider = slider, .Health = parts.Boss->Health()});
    // The plate is shown and hidden through its CanvasGroup. With BlocksRaycasts off, touches on
    // the bar reach whatever lies below it.
    parts.BossFightUIItemsVisibility = screen.Object().Add<ItemsVisibilityController>(
        {.HudItems = {{HudItemType::HealthBar, plate.Object().Add<CanvasGroup>({.BlocksRaycasts = false})}}});
}

/// Slides the element in from that far away.
Feedback SlideIn(RectTransform& element, Vec2 from, float delay) {
    constexpr float SlideTime = 0.35f;
    // The curve runs over delay and slide together, so its keys are fractions of the sum. For a
    // delay of 0.1 the length is 0.45: the slide starts at 0.22, overshoots at 0.77 and rests at
    // 1.
    const float length = delay + SlideTime;
    // The resting place is read now, while the step is built, so the element must already be
    // placed. Reading it during the slide would take a shifted position for the rest.
    const auto place = [element = Ref(element), rest = element.AnchoredPosition(), from](float away) {
        // `away` is 1 at the start and 0 at rest. The dip to -0.03 carries the element past its
        // place: from -1600 it goes 48 too far and then settles back.
        element->SetAnchoredPosition(rest + from * away);
    };
    return feedbacks::Value(
        place, Curve::Smooth({{delay / length, 1}, {(delay + 0.7f * SlideTime) / length, -0.03f}, {1, 0}}), length);
}

/// A dark band across the screen, with hazard stripes along its edges.
RectTransform& AddBand(UiParent parent, const Placement& place, Color color) {
    RectTransform& band = AddNode(parent, "Band", place);
    AddImage(band, Place::Fill(), {}, color);
    for (const Placement& edge : {Place::TopBand(20), Place::BottomBand(20)})
        AddImage(band, edge, "ui/hazard").SetType(ImageType::Tiled);
    return band;
}

void AddIntro(SceneObject& root, const std::string& name, const AudioData* roar, ArenaParts& parts) {
    SceneObject& intro = root.AddChild("Intro");
    // Switched off before anything is added, so that nothing of the intro shows until it is
    // wanted.
    intro.SetActive(false);
    RectTransform& screen = MakeScreen(intro, IntroOrder);

    RectTransform& alarm = AddBand(screen, Place::TopBand(140, 110, -60), Color::Hex(0xb3261e, 0.94f));
    AddLabel(alarm, Place::Center({400, 90}), "Boss_Warning", Styles::Banner(Colors::White));
    for (const float x : {-240.f, 240.f}) AddIcon(alarm, Place::Center({76, 76}, {x, 0}), "icons/Skull");

    RectTransform& plate = AddBand(screen, Place::BottomBand(200, 130, -60), Palette::Ink.WithAlpha(0.94f));
    AddLabel(plate, Place::Center({430, 84}, {130, 24}), "Boss_" + name, Styles::Sized(64, Palette::Yellow));
    AddLabel(plate, Place::Center({430, 44}, {130, -42}), "Boss_" + name + "_Title", Styles::Body());
    Image& frame = AddCard(plate, Place::Center({240, 240}, {-222, 14}), Color::Hex(0xb3261e));
    frame.Object().SetLocalRotation(Euler(0, 0, 4));
    AddIcon(frame, Place::Fill(8), "bosses/" + name);

    RectTransform& skip = AddNode(screen, "Skip");
    Text& hint = AddLabel(skip, Place::BottomBand(44, 56, 20), "Boss_SkipHint");
    // The hint is handed over as the label for after the first click, so a single touch explains
    // the skip rather than causing it.
    parts.SkipIntroArea = skip.Object().Add<DoubleClickArea>({.Name = "boss/skip", .AfterFirstClickLabel = hint});

    SceneObject& boss = parts.Boss->Object();
    // The animator, the sounds and the gust belong to the boss, not to the intro's screen, so they
    // do not depend on the screen being active. The steps below outlive this function and
    // therefore hold Refs in place of references to locals.
    const Ref animator = boss.Require<Animator>();
    const Ref voice = boss.Add<SoundCue>(roar);
    const Ref siren = boss.Add<SoundCue>(Sound("run/alarm"));
    ParticleSystem& gust = AddBurst(boss, {}, {emitters::Shockwave(enemies::Orange, 18, 0.6f), DustRing(9)});
    // The steps run side by side, with times counted from the start: siren at 0, warning from 0.1
    // to 0.45, boss stirring at 0.6, name plate from 1.1 to 1.45, and roar, gust and shake
    // together at 1.4. Hold does nothing but stretch the whole to 3.7.
    parts.Preview = intro.Add<PreviewBoss>(intro.Add<FeedbackPlayer>(
        {.Steps = {feedbacks::Call([siren] { siren->Play(); }), SlideIn(alarm, {-1600, 0}, 0.1f),
                   SlideIn(plate, {1600, 0}, RoarsAt - 0.3f),
                   feedbacks::Call([animator] { animator->Play("Intro", 0.15f); }).After(StirsAt),
                   feedbacks::Call([voice] { voice->Play(); }).After(RoarsAt),
                   feedbacks::Particles(gust, 1).After(RoarsAt), feedbacks::CameraShake(0.25f, 1).After(RoarsAt),
                   feedbacks::Hold(IntroLength)}}));
}

}  // namespace

VirtualCamera& AddWideCamera(SceneObject& parent, SceneObject& follow, int priority) {
    constexpr float Distance = 56;
    // Turning a vector that points straight back by the camera's pitch lifts it as well. At a
    // pitch of 30 degrees, a distance of 56 would become 28 up and about 48.5 back. LookAt is the
    // followed object itself, so the view keeps that pitch.
    const Vec3 offset = Euler(PlayerTemplates::CameraPitch, 0, 0) * Vec3(0, 0, -Distance);
    return parent.AddChild("WideCamera")
        .Add<VirtualCamera>(
            {.Priority = priority, .Follow = follow, .FollowOffset = offset, .LookAt = follow, .FieldOfView = 45});
}

void DefineArenaParts() {
    Template::Define(Fence, BuildFence);
    Template::Define(Pointer, BuildPointer);
}

void AddArena(SceneObject& root, UAIAgentBoss& boss, const std::string& name, const AudioData* roar) {
    SceneObject& trigger = root.AddChild("Trigger");
    trigger.SetLayer(Layers::Zone);
    // The footprint is 1 by 1, to be scaled to the arena's size. In height it reaches from -2 to
    // 18, so a car that leaves the ground is still inside.
    trigger.Add<BoxCollider>({.Size = {1, 20, 1}, .Centre = {0, 8, 0}, .IsTrigger = true});

    auto& outline = root.Add<GroundDecal>({.Shape = GroundDecal::Outline::Rectangle,
                                           .Fill = enemies::Orange.WithAlpha(0.12f),
                                           .Rim = enemies::Orange,
                                           .RimWidth = 0.6f,
                                           .PulseRate = 1});
    outline.SetEnabled(false);

    ArenaParts parts{.Boss = boss,
                     .BossRenderers = boss.Object().GetInChildren<ModelInstance>()->Renderers(),
                     .FenceTemplate = Fence,
                     .FenceParent = root.AddChild("Fence"),
                     .PlayerInsideTrigger = trigger.Add<ColliderEventsHandler>(),
                     .Outline = outline,
                     .BossCamera = root.AddChild("Camera").Add<VirtualCamera>(
                         {.FollowOffset = {6, 15, -20}, .LookAtOffset = {0, 2.8f, 0}, .FieldOfView = 45}),
                     .PointerTemplate = Pointer};
    // The fight's camera follows this separate object rather than the boss or the car, so its aim
    // can be moved without moving either. Its priority of 0 is below the 1 that BuildDeath uses.
    parts.FightFocus = root.AddChild("FightFocus");
    parts.FightCamera = AddWideCamera(root, *parts.FightFocus, 0);
    AddHealthBar(root, name, parts);
    AddIntro(root, name, roar, parts);
    root.Add<BossEnvironment>({.Parts = std::move(parts), .BattleAudioTheme = Sound("music/boss")});
}

}  // namespace content::bosses
