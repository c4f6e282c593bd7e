#pragma once

#include "gameplay/player/PlayerControlledObject.h"

namespace gameplay {

class IInputService;

/// A walking player, which a level may use in place of the car. It has no health. Its object needs a Rigidbody.
class ControlledCharacter final : public PlayerControlledObject {
public:
    struct Settings {
        float MovementSpeed = 1.5f;
    };
    explicit ControlledCharacter(const Settings& settings) : _settings(settings) {}

    IControlledMovement* Movement() const override { return nullptr; }
    bool IsDead() const override { return false; }

private:
    void Inject(Container& container) override;
    void OnFixedUpdate() override;

    Settings _settings;
    const IInputService* _inputService = nullptr;
};

}  // namespace gameplay
