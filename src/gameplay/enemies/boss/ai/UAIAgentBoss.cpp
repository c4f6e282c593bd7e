/*
 * Runs a boss's fight between Setup and EndFight; _partConfig is set for just that time and gates
 * both the decisions and the drops. Setup restores level and health, closes the battlefield and
 * builds a new context for the behaviours. OnUpdate then scores them and hands over to the winner,
 * unless the current one refuses to be interrupted. Death and switching off both go through
 * EndFight.
 */
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/enemies/boss/ai/Battlefield.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"

namespace gameplay {

void UAIAgentBoss::Inject(Container& container) {
    for (UAIBehaviour* behaviour : Object().GetAll<UAIBehaviour>()) _behaviours.emplace_back(behaviour);
    _pauseService = container.Resolve<PauseService>();
    _ioSpawner = container.Resolve<InteractiveObjectsSpawner>();
    _pool = container.Resolve<ISceneObjectPool>();
    _enemyTransform = container.Resolve<PlayerControls>().ControlledObject().Object();
    if (!_settings.Animator) _settings.Animator = Object().Require<Animator>();
    _entity = std::make_unique<Entity>(*_settings.Config);
    Health().InitializePropertyGroup(*_entity);
}

void UAIAgentBoss::OnCreate() {
    _restPosition = Object().LocalPosition();
    _restRotation = Object().LocalRotation();
    Health().Died.Subscribe(this, &UAIAgentBoss::OnDied);
}

void UAIAgentBoss::OnEnable() {
    Object().SetLocalPosition(_restPosition);
    Object().SetLocalRotation(_restRotation);
    _settings.Body->SetEnabled(false);
    _settings.Animator->SetFrozen(false);
}

void UAIAgentBoss::Setup(const PlanBossPartConfig& partConfig) {
    _entity->ResetLevel();
    _entity->SetLevel(partConfig.UnitLevel);
    Health().Reset();
    _settings.Body->SetEnabled(true);
    // The boss's position at this moment becomes the centre of the battlefield, so it must already
    // stand in its place.
    Object().Require<Battlefield>().Close(partConfig.BattlefieldSize, *_enemyTransform);
    _pauseService->Register(this);
    SetPaused(_pauseService->IsPaused());
    _partConfig = &partConfig;

    // Behaviours get their agent first and may read the context only from OnInitContext on: during
    // Initialize it is still empty, or that of the last fight.
    for (const auto& behaviour : _behaviours) behaviour->Initialize(*this);
    BuildContext();
    for (const auto& behaviour : _behaviours) behaviour->OnInitContext(Context());
}

void UAIAgentBoss::BuildContext() {
    using enum UAIContext::PropId;
    // A new context replaces the old one, because Add throws on an entry that exists.
    UAIContext& context = _existenceContext.emplace(Object().Name());
    context.Add(SelfEntity, _entity.get());
    context.Add(SelfTransform, &Object());
    context.Add(EnemyTransform, _enemyTransform.Get());
    // A car without a Rigidbody leaves an empty entry here, and Get then throws as if there were
    // none.
    context.Add(EnemyRigidbody, _enemyTransform->Get<Rigidbody>());
}

void UAIAgentBoss::SetPaused(bool isPaused) {
    _settings.Animator->SetFrozen(isPaused);
    _isPaused = isPaused;
    if (_currentBehaviour) _currentBehaviour->SetPaused(isPaused);
}

void UAIAgentBoss::OnUpdate() {
    if (!IsFighting() || _isPaused) return;

    // Scoring comes before the interrupt check, so Evaluate also runs during an attack that cannot
    // be cut short.
    UAIBehaviour* const decision = TryMakeDecision();
    if (_currentBehaviour) {
        if (!_currentBehaviour->CanBeInterrupt()) return;
        // A behaviour that wins again is left and entered anew. If none scores above 0, the one
        // just left stays current and gets another Exit in the next frame.
        _currentBehaviour->Exit();
    }
    if (!decision) return;
    _currentBehaviour = decision;
    decision->Enter();
}

UAIBehaviour* UAIAgentBoss::TryMakeDecision() const {
    UAIBehaviour* decision = nullptr;
    float best = 0;
    for (const auto& behaviour : _behaviours) {
        if (!behaviour->IsActiveAndEnabled()) continue;
        if (const float score = behaviour->Evaluate(Context()); score > best) {
            decision = behaviour.Get();
            best = score;
        }
    }
    return decision;
}

void UAIAgentBoss::EndFight() {
    // Clearing the field first makes a second call do nothing, as when the boss is switched off
    // after its death.
    if (!std::exchange(_partConfig, nullptr)) return;
    if (_pauseService) _pauseService->UnRegister(this);
    if (const auto behaviour = std::exchange(_currentBehaviour, nullptr)) behaviour->Exit();
}

void UAIAgentBoss::OnDied(DamageDealerType killedBy) {
    // Kept because EndFight clears the field. It is null for a boss killed outside its fight,
    // which drops nothing but still raises Died.
    const PlanBossPartConfig* const partConfig = _partConfig;
    EndFight();
    if (partConfig) {
        SpawnInteractiveObjects(*partConfig);
        PlayEffect(*_pool, _settings.DeathEffect, Object().Position(), {.Rotation = Object().Rotation()});
    }
    Died.Raise({*this, killedBy});
}

void UAIAgentBoss::SpawnInteractiveObjects(const PlanBossPartConfig& partConfig) {
    std::vector<DroppedInteractiveObject> drops = partConfig.DroppedResources;
    const auto top = static_cast<float>(std::min<size_t>(partConfig.MaxCount, drops.size()));
    // Both bounds are held to the number of drops: with three drops, a MinCount of 4 and a
    // MaxCount of 5, both become 3 and all three are picked.
    const auto count = static_cast<int>(Random::Range(std::min(static_cast<float>(partConfig.MinCount), top), top));

    for (int i = 0; i < count; ++i) {
        // The count never exceeds the list, so an entry is left for each pick. It is copied
        // because its Config is read after the erase.
        const DroppedInteractiveObject pick = *IEnumerableExtensions::GetByWeight(drops);
        drops.erase(std::ranges::find(drops, pick));
        // With four drops the shares are 0, 0.25, 0.5 and 0.75. An entry without a Config spawns
        // nothing, yet uses up its share.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        if (pick.Config)
            _ioSpawner->SpawnObject(*pick.Config, partConfig.AllocationConfig->GetUnitPosition(Object(), share));
    }
}

}  // namespace gameplay
