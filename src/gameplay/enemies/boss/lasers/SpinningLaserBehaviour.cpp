/*
 * Plays a beam attack in stages: wait for the animator, charge, spin, clean up. The beams are
 * built at the first attack after Initialize and then only shown and hidden, so later attacks
 * reuse them with the values read at that time.
 */
#include "gameplay/enemies/boss/lasers/SpinningLaserBehaviour.h"

#include "engine/di/Container.h"
#include "foundation/objects/AnimatorExtensions.h"

namespace gameplay {

void SpinningLaserBehaviour::Inject(Container& container) {
    AttackBehaviour::Inject(container);
    // Kept because the beams are made later, in CreateLasers.
    _container = container;
}

void SpinningLaserBehaviour::Initialize(IUAIAgent& agent) {
    AttackBehaviour::Initialize(agent);
    // The beams of an earlier fight have the values of its level.
    for (const auto& laser : std::exchange(_lasersViews, {})) laser->Object().Destroy();
}

void SpinningLaserBehaviour::Exit() {
    AttackBehaviour::Exit();
    StopLasers();
}

Task SpinningLaserBehaviour::Attack() {
    BeginAttack();
    if (_lasersViews.empty()) CreateLasers();
    co_await AnimatorExtensions::AwaitAnimatorState(_attack.Animator, _settings.SpinReadyAnimStateName);

    _settings.ChargeFeedbacks->Play();
    co_await WaitWhile([this] { return _settings.ChargeFeedbacks->IsPlaying() || IsPaused(); });
    co_await Spin();

    StopLasers();
    SetPose(false);
    FinishAttack();
}

Task SpinningLaserBehaviour::Spin() {
    const float duration = Value(PropertyId::WholeDuration);
    const float singleSpinDuration = Value(PropertyId::Duration);
    const Quat start = _settings.RotationTarget->Rotation();
    _settings.SpinFeedbacks->Play();
    for (const auto& laser : _lasersViews) laser->Show();

    for (float elapsed = 0; elapsed < duration; elapsed += _pauseService->DeltaTime()) {
        // Each angle is taken from the start rotation: with a WholeDuration of 6 and a Duration of
        // 4, the sweep covers about 540 degrees, one and a half turns.
        _settings.RotationTarget->SetRotation(AngleAxis(360 * elapsed / singleSpinDuration, Axis::Up) * start);
        co_await NextFrame();
    }
}

void SpinningLaserBehaviour::CreateLasers() {
    const int amount = Group().Get<int>(PropertyId::SubProjectilesCount);
    for (int i = 0; i < amount; ++i) {
        // Inactive, so that Setup can fill in the beam before its first update; Spin shows it
        // later.
        SceneObject& object =
            _container->InstantiateInactive(_settings.LaserViewTemplate, _settings.LasersParent.Get());
        // An amount of 4 gives 0, 90, 180 and 270 degrees.
        object.SetLocalRotation(AngleAxis(360.f * static_cast<float>(i) / static_cast<float>(amount), Axis::Up));
        auto& laser = object.Require<LaserView>();
        laser.Setup(*_pauseService, Value(PropertyId::Length), Value(PropertyId::ProjectilePersistentDamageFrequency),
                    _attack.AttackLayer, Value(PropertyId::Damage));
        _lasersViews.emplace_back(laser);
    }
}

void SpinningLaserBehaviour::StopLasers() {
    // Exit may come at any stage, so both feedbacks are stopped, whichever was playing.
    _settings.ChargeFeedbacks->Stop();
    _settings.SpinFeedbacks->Stop();
    for (const auto& laser : _lasersViews) laser->Hide();
}

}  // namespace gameplay
