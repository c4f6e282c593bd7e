/*
 * Decides when an ability runs and leaves what it does to Activate and Deactivate. Enabling, the
 * group's events and the pause lead to ActivateIfIdle or DeactivateNow, which share _isActivated
 * so that a running ability is not started twice.
 */
#include "gameplay/player/abilities/AbilityBase.h"

#include "engine/di/Container.h"

namespace gameplay {

void AbilityBase::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
    _scenePool = container.Resolve<ISceneObjectPool>();
    _audioService = container.Resolve<AudioService>();
    _audioPlayer3D = _audioService->Player3D();
}

void AbilityBase::OnEnable() {
    PropertyHandler::OnEnable();
    if (!IsBound()) return;

    // It has heard of no pause while it was disabled.
    _isPaused = _pauseService->IsPaused();
    _pauseService->Register(this);
    _watchedGroup = Group();
    _watchedGroup->Activated.Subscribe(this, &AbilityBase::ActivateIfIdle);
    _watchedGroup->Deactivated.Subscribe(this, &AbilityBase::DeactivateNow);
    // Read before the start, so that Activate works with the group's present numbers.
    UpdateProperties();
    if (Group().IsActive()) ActivateIfIdle();
}

void AbilityBase::OnDisable() {
    PropertyHandler::OnDisable();
    if (_pauseService) _pauseService->UnRegister(this);
    // An ability that runs is ended even if it has lost its group.
    if (IsBound() || _isActivated) DeactivateNow();
    if (!_watchedGroup) return;
    _watchedGroup->Activated.Unsubscribe(this, &AbilityBase::ActivateIfIdle);
    _watchedGroup->Deactivated.Unsubscribe(this, &AbilityBase::DeactivateNow);
}

void AbilityBase::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    if (!Group().IsActive()) return;
    isPaused ? DeactivateNow() : ActivateIfIdle();
}

void AbilityBase::ActivateIfIdle() {
    // The pause is tested first: a start refused by it must leave _isActivated false, or the start
    // after the pause would be skipped.
    if (!_isPaused && !std::exchange(_isActivated, true)) Activate();
}

void AbilityBase::DeactivateNow() {
    _isActivated = false;
    Deactivate();
}

}  // namespace gameplay
