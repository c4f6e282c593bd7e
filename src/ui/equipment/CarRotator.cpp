/*
 * Sets up a separate stage for the car and turns the car on it, by itself or after a finger.
 * ShowCar builds the stage and points the SceneView at the stage's own camera; until it has run,
 * Turn does nothing. A drag stops the automatic turn, and the first update that finds no pointer
 * down resumes it in the direction of the last drag.
 */
#include "ui/equipment/CarRotator.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Input.h"
#include "gameplay/player/view/CarAppearance.h"

namespace ui {

void CarRotator::Inject(Container& container) {
    _container = container;
    if (Entity* player = container.TryResolve<Entity>()) ShowCar(*player);
}

void CarRotator::ShowCar(Entity& playerEntity) {
    // It stands apart from the canvas, whose units are pixels.
    _stage = _container->InstantiateInactive(_settings.Stage);
    _stage->SetPosition(_settings.StagePosition);
    CarAppearance& appearance = *Ref(_stage->GetInChildren<CarAppearance>());
    appearance.Initialize(playerEntity, _container->Resolve<ISceneObjectPool>());
    _rotationObject = appearance.Object();
    Object().Require<SceneView>().SetSource(_stage->GetInChildren<Camera>());
    _stage->SetActive(true);
}

void CarRotator::OnUpdate() {
    if (_isAutoRotationEnabled) Turn(_settings.AutoRotationSpeed * _moveDirection * Time::DeltaTime());
    if (!Input::Get().Pointer().IsDown) _isAutoRotationEnabled = true;
}

void CarRotator::OnDestroy() {
    if (_stage) _stage->Destroy();
}

void CarRotator::OnPointerHeld(Vec2 /*position*/) {
    const Input::PointerState& finger = Input::Get().Pointer();
    if (finger.WasPressed || finger.Delta.x == 0) return;
    _isAutoRotationEnabled = false;
    _moveDirection = finger.Delta.x > 0 ? -1 : 1;
    Turn(-finger.Delta.x * _settings.DevicesRotationSpeed);
}

void CarRotator::Turn(float degrees) {
    if (!_rotationObject) return;
    // Normalizing keeps rounding errors from piling up over many small turns.
    _rotationObject->SetLocalRotation(glm::normalize(_rotationObject->LocalRotation() * Euler(0, degrees, 0)));
}

}  // namespace ui
