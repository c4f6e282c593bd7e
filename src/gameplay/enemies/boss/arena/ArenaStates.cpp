/*
 * Takes a boss arena through intro, waiting and fight, as three states that work on the same
 * SharedFields. The intro gives way when it has played or is skipped, and the waiting when the car
 * is far enough inside; no state here switches away from the fight. Enter subscribes, takes
 * objects from the pool and starts a coroutine. Exit stops the coroutines, cleans up and only then
 * calls back, so that the next state finds the shared objects released.
 */
#include "gameplay/enemies/boss/arena/ArenaStates.h"

#include "foundation/math/VectorOps.h"
#include "gameplay/Layers.h"

namespace gameplay {

namespace {

constexpr int BossCameraPriority = 10;
constexpr int FightCameraPriority = 5;
/// The share of the way to the boss by which the view leans towards it, and how far at most.
constexpr float FocusShare = 0.4f;
constexpr float FocusReach = 7;
constexpr float PointerDistance = 5;

}  // namespace

void ArenaState::Exit(const std::function<void()>& onComplete) {
    // The coroutines go first, since they use what CleanUp gives back, such as the pointer that
    // ShowPointer moves in each frame.
    _routines.Cancel();
    CleanUp();
    if (onComplete) onComplete();
}

void BattlePreviewBossState::Enter() {
    _sharedFields.PauseService->Pause();
    _sharedFields.BossCamera->SetPriority(BossCameraPriority);
    _sharedFields.Preview->Object().SetActive(true);
    _sharedFields.SkipIntroArea->Object().SetActive(true);
    _sharedFields.SkipIntroArea->DoubleClickDetected.Subscribe(this, &BattlePreviewBossState::Finish);
    _sharedFields.Hud->HideAll();
    SetBossLayer(Layers::WorldUI);
    _routines.Run(Preview());
}

void BattlePreviewBossState::CleanUp() {
    _sharedFields.SkipIntroArea->DoubleClickDetected.Unsubscribe(this);
    _sharedFields.SkipIntroArea->Object().SetActive(false);
    if (_sharedFields.PauseService) _sharedFields.PauseService->Continue();
    _sharedFields.Preview->Object().SetActive(false);
    _sharedFields.BossCamera->SetPriority(0);
    // The earlier layer is not remembered; the renderers are taken to belong on Enemy.
    SetBossLayer(Layers::Enemy);
    if (_sharedFields.Hud) _sharedFields.Hud->ShowAll();
}

Task BattlePreviewBossState::Preview() {
    co_await _sharedFields.Preview->PlayPreview();
    // This must stay the last step, because leaving the state cancels this very coroutine. A
    // double click ends the intro by the same method.
    Finish();
}

void BattlePreviewBossState::Finish() {
    _sharedFields.StateSwitcher->SwitchState<BattleAwaitPlayerState>();
}

void BattlePreviewBossState::SetBossLayer(Layer layer) {
    for (const auto& renderer : _sharedFields.BossRenderers) renderer->Object().SetLayer(layer);
}

void BattleAwaitPlayerState::Enter() {
    // This goes first because it sets _trigger, which OnTouched reads, and throws before anything
    // is subscribed if the configuration does not fit.
    SizeTrigger();
    _sharedFields.PlayerInsideTrigger->TriggerEntered.Subscribe(this, &BattleAwaitPlayerState::OnTouched);
    // The first touch usually comes while the car's position is still outside the box, so the test
    // has to be repeated while the car stays in contact.
    _sharedFields.PlayerInsideTrigger->TriggerStay.Subscribe(this, &BattleAwaitPlayerState::OnTouched);
    _sharedFields.Outline->SetSize(_sharedFields.PartConfig->BattlefieldSize);
    _sharedFields.Outline->SetEnabled(true);
    _routines.Run(ShowPointer());
}

void BattleAwaitPlayerState::CleanUp() {
    _sharedFields.PlayerInsideTrigger->TriggerEntered.Unsubscribe(this);
    _sharedFields.PlayerInsideTrigger->TriggerStay.Unsubscribe(this);
    _sharedFields.Outline->SetEnabled(false);
    // The field is emptied as the pointer is taken, so a repeated clean-up cannot return it to the
    // pool twice.
    const Ref<SceneObject> pointer = std::exchange(_pointer, nullptr);
    if (pointer && _sharedFields.Pool) _sharedFields.Pool->Return(*pointer, _sharedFields.PointerTemplate);
}

void BattleAwaitPlayerState::SizeTrigger() {
    _trigger = _sharedFields.PlayerInsideTrigger->GetCollider().As<BoxCollider>();
    if (!_trigger) throw std::logic_error("Adjust logic for non box colliders is not implemented");

    const PlanBossPartConfig& config = *_sharedFields.PartConfig;
    // A car's length is taken off at each side: a battlefield of 20 by 30 gives a trigger of 16 by
    // 26. A side of exactly 4 gives 0 and still passes the check below.
    const Vec2 size = config.BattlefieldSize - 2 * CarLengthwiseSize;
    if (size.x < 0 || size.y < 0)
        throw std::out_of_range(fmt::format("Battlefield size is too small. ({})", config.Boss.Name()));
    // The y of the battlefield size runs along the world's z; the trigger keeps its own height.
    _trigger->SetSize({size.x, _trigger->Size().y, size.y});
}

void BattleAwaitPlayerState::OnTouched(Collider& other) {
    if (!other.Object().Get<PlayerControlledObject>()) return;
    // With only its nose inside, the car would stand where the fence rises.
    const Vec3 offset = glm::abs(other.Object().Position() - _trigger->WorldCentre());
    const Vec3 reach = _trigger->WorldExtents();
    // Height is left out. In that field of 20 by 30, with an unscaled trigger, the reach is 8 and
    // 13, so a car 9 to the side is refused although the fence will stand at 10.
    if (offset.x <= reach.x && offset.z <= reach.z) _sharedFields.StateSwitcher->SwitchState<BattleState>();
}

Task BattleAwaitPlayerState::ShowPointer() {
    _pointer = _sharedFields.Pool->Get(_sharedFields.PointerTemplate);
    _pointer->SetActive(true);
    while (true) {
        const Vec3 player = _sharedFields.Player->GetObservableTransform().Position();
        const Vec3 way = _sharedFields.Boss->Transform().Position() - player;
        _pointer->SetPositionAndRotation(player + Normalized(way) * PointerDistance, LookRotation(way));
        co_await NextFrame();
    }
}

void BattleState::Enter() {
    // Setup and RaiseFence both take the boss's position as the centre, so they run in one go,
    // before the boss can move and set the fence apart from the bounds that Battlefield keeps.
    _sharedFields.Boss->Setup(*_sharedFields.PartConfig);
    _sharedFields.Boss->Died.Subscribe(this, &BattleState::OnBossDied);
    _sharedFields.BossFightUIItemsVisibility->Show(HudItemType::HealthBar);
    _sharedFields.Hud->HideAll(ItemsVisibilityController::AppearingDuration,
                               {HudItemType::PauseButton, HudItemType::Joystick});
    _sharedFields.GameMaster->KillLivingBaseEnemies(false, DamageDealerType::BossFightStart);
    RaiseFence();
    _routines.Run(KeepBossInView());
}

void BattleState::CleanUp() {
    _sharedFields.Boss->Died.Unsubscribe(this);
    _sharedFields.FightCamera->SetPriority(0);
    // The list is emptied as it is walked, so no part is returned twice; parts that are gone
    // already are skipped.
    for (const auto& part : std::exchange(_fenceParts, {})) {
        if (part && _sharedFields.Pool) _sharedFields.Pool->Return(*part, _sharedFields.FenceTemplate);
    }
}

void BattleState::RaiseFence() {
    const Vec2 size = _sharedFields.PartConfig->BattlefieldSize;
    for (const int angle : {0, 90, 180, 270}) {
        // Each part faces outwards and is stretched along its own x. For 20 by 30, the parts at 0
        // and 180 degrees are scaled to 20 and stand 15 from the boss; those at 90 and 270 are
        // scaled to 30 and stand 10 away.
        const auto [length, depth] = angle % 180 == 0 ? std::pair(size.x, size.y) : std::pair(size.y, size.x);
        const Quat turn = AngleAxis(static_cast<float>(angle), Axis::Up);
        SceneObject& part = _sharedFields.Pool->Get(_sharedFields.FenceTemplate);
        part.SetPositionAndRotation(_sharedFields.Boss->Transform().Position() + turn * Axis::Forward * (depth / 2),
                                    turn);
        part.SetParent(_sharedFields.FenceParent.Get());
        part.SetLocalScale({length, 1, 1});
        // Switched on last, when place, parent and scale are set.
        part.SetActive(true);
        _fenceParts.emplace_back(part);
    }
}

Task BattleState::KeepBossInView() {
    _sharedFields.FightCamera->SetPriority(FightCameraPriority);
    while (true) {
        const Vec3 player = _sharedFields.Player->GetObservableTransform().Position();
        const Vec3 way = VectorOps::WithY(_sharedFields.Boss->Transform().Position() - player, 0);
        // With the boss 10 away the focus lies 4 from the car. At 30 it would be 12 and is held to
        // 7, a limit reached at 17.5.
        _sharedFields.FightFocus->SetPosition(player + ClampLength(way * FocusShare, FocusReach));
        co_await NextFrame();
    }
}

// Only the HUD changes at the death; the fence and the fight camera stay until the state is left.
void BattleState::OnBossDied() {
    using enum HudItemType;
    for (const auto item : {ExperienceBar, KillsCounter, MoneyCounter}) _sharedFields.Hud->Show(item);
    _sharedFields.BossFightUIItemsVisibility->Hide(HealthBar);
}

}  // namespace gameplay
