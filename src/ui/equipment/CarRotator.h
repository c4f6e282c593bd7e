#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/graphics/SceneView.h"
#include "engine/scene/Template.h"
#include "model/entity/Entity.h"

namespace ui {

/// Shows the player's car in the SceneView on its object. The car turns by itself, and follows a finger.
class CarRotator final : public Control {
public:
    struct Settings {
        std::string Name;
        /// Has a camera and the car's appearance, whose object turns.
        Template Stage;
        /// Out of every other camera's sight.
        Vec3 StagePosition;
        /// Degrees per pixel.
        float DevicesRotationSpeed = 10;
        /// Degrees per second.
        float AutoRotationSpeed = 10;
    };
    explicit CarRotator(Settings settings) : Control(settings.Name), _settings(std::move(settings)) {}

    /// Call it once, and only where the container has no player to give.
    void ShowCar(Entity& playerEntity);

private:
    void Inject(Container& container) override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPointerHeld(Vec2 position) override;
    bool KeepsPointer() const override { return true; }
    void Turn(float degrees);

    Settings _settings;
    Ref<Container> _container;
    Ref<SceneObject> _stage;
    Ref<SceneObject> _rotationObject;
    bool _isAutoRotationEnabled = true;
    float _moveDirection = 1;
};

}  // namespace ui
