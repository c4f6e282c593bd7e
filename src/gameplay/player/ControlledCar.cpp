/*
 * Steers the car from the joystick each frame and carries out its death and revival. Inject binds
 * the handlers and subscribes to the health; OnDied then stops the steering, the handlers and the
 * body. A revival has two halves: Revive restores the handlers, health and looks, while OnRevived,
 * called by the health's own event, frees the body and tells the listeners.
 */
#include "gameplay/player/ControlledCar.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/player/input/IInputService.h"
#include "gameplay/player/view/CarAppearance.h"

namespace gameplay {
namespace {

constexpr Color BurntTint{0.6f, 0.3f, 0, 1};
constexpr float ReviveEffectDelay = 0.1f;

}  // namespace

void ControlledCar::Inject(Container& container) {
    // Comes first, since it makes the entity that CurrentEntity dereferences below.
    PlayerControlledObject::Inject(container);
    _container = container;
    _pauseService = container.Resolve<PauseService>();
    _input = &container.Resolve<IInputService>();
    _cameraTransform = container.Resolve<CommonCamera>().Main().Object();

    Entity& entity = CurrentEntity();
    _settings.CarAppearance->Initialize(entity, container.Resolve<ISceneObjectPool>());
    for (PropertyHandler* handler : Object().GetAllInChildren<PropertyHandler>()) {
        // Handlers whose object gets switched off are kept too: SetHandlersEnabled changes only
        // the component, so a revival does not switch their objects on.
        _propertyHandlers.emplace_back(handler);
        if (entity.HasPropertyGroup(handler->Id())) {
            handler->InitializePropertyGroup(entity);
        } else {
            handler->Object().SetActive(false);
        }
    }
    Health().Died.Subscribe(this, &ControlledCar::OnDied);
    Health().Revive.Subscribe(this, &ControlledCar::OnRevived);
}

void ControlledCar::OnUpdate() {
    if (!IsDead()) _settings.MovementCore->SetInput(_input->Direction(), EulerAngles(_cameraTransform->Rotation()).y);
}

Task ControlledCar::BeforeEntityLevelRaised() {
    const Ref<ParticleSystem> effect = _settings.LevelRaisedEffect;
    effect->Restart();
    co_await WaitWhile([effect] { return effect && effect->IsPlaying(); });
}

void ControlledCar::OnDied() {
    _wreckFire = _container->Instantiate(_settings.FireParticleSystem, _settings.ObservableTransform.Get());
    // OnUpdate sends no input for a dead car, so the last direction must be cleared here.
    _settings.MovementCore->SetInput(Vec2(0), 0);
    SetHandlersEnabled(false);
    _settings.CarAppearance->SetTint(BurntTint);
    _settings.MovementCore->Body().SetKinematic(true);
    // Raised last, so listeners find the wreck already stopped and its handlers off.
    Died.Raise();
}

void ControlledCar::OnRevived() {
    _settings.MovementCore->Body().SetKinematic(false);
    Revived.Raise();
    Run(ShowRevival());
}

void ControlledCar::Revive() {
    if (!IsDead()) return Log::Error("Trying to revive alive player");
    SetHandlersEnabled(true);
    Health().RestoreHp();
    _settings.CarAppearance->SetTint(Colors::White);
    if (_wreckFire) _wreckFire->Destroy();
}

Task ControlledCar::ShowRevival() {
    co_await Delay(ReviveEffectDelay);
    _settings.ReviveEffect->Restart();
}

void ControlledCar::SetHandlersEnabled(bool areEnabled) {
    for (const Ref<PropertyHandler>& handler : _propertyHandlers) {
        if (handler) handler->SetEnabled(areEnabled);
    }
}

}  // namespace gameplay
