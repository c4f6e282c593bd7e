#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/health/Health.h"
#include "gameplay/player/PlayerControlledObject.h"
#include "gameplay/player/detection/IDetectable.h"
#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

class CarAppearance;
class IInputService;

/// The player's car. It binds every property handler on and under its object to the player's entity, switching off the
/// object of one whose group the entity lacks; it steers by the joystick, and it dies and revives.
class ControlledCar final : public PlayerControlledObject, public IPauseHandler, public IDetectable {
public:
    struct Settings {
        Ref<PBMovementCore> MovementCore;
        Ref<gameplay::Health> Health;
        Ref<gameplay::CarAppearance> CarAppearance;
        /// Where the wreck burns.
        Ref<SceneObject> ObservableTransform;
        Template FireParticleSystem;
        Ref<ParticleSystem> LevelRaisedEffect;
        Ref<ParticleSystem> HealingEffect;
        Ref<ParticleSystem> CollectableEffect;
        Ref<ParticleSystem> ReviveEffect;
        int AimPriority = 0;
    };
    explicit ControlledCar(const Settings& settings) : _settings(settings) {}

    gameplay::Health& Health() const { return *_settings.Health; }
    SceneObject& Transform() const override { return Object(); }
    PBMovementCore* Movement() const override { return &*_settings.MovementCore; }
    bool IsDead() const override { return Health().IsDead(); }
    int AimPriority() const override { return _settings.AimPriority; }

    /// Brings the wreck back to life. For a living car it only logs an error.
    void Revive();
    Task BeforeEntityLevelRaised() override;
    void PlayHealingEffect() { _settings.HealingEffect->Restart(); }
    void PlayCollectableEffect() { _settings.CollectableEffect->Restart(); }
    void SetPaused(bool isPaused) override { _settings.MovementCore->SetPaused(isPaused); }

private:
    void Inject(Container& container) override;
    void OnEnable() override { _pauseService->Register(this); }
    void OnDisable() override { _pauseService->UnRegister(this); }
    void OnDestroy() override { Destroyed.Raise(); }
    void OnUpdate() override;

    void OnDied();
    void OnRevived();
    Task ShowRevival();
    void SetHandlersEnabled(bool areEnabled);

    Settings _settings;
    std::vector<Ref<PropertyHandler>> _propertyHandlers;
    Ref<Container> _container;
    Ref<PauseService> _pauseService;
    const IInputService* _input = nullptr;
    Ref<SceneObject> _cameraTransform;
    Ref<SceneObject> _wreckFire;
};

}  // namespace gameplay
