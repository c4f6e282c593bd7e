#pragma once

#include "engine/scene/Component.h"
#include "model/entity/Entity.h"
#include "model/pickups/InteractiveObjectConfig.h"

namespace foundation {
class ISceneObjectPool;
class PauseService;
}  // namespace foundation

namespace kit {
class AudioService;
struct AudioData;
}  // namespace kit

namespace gameplay {

class ControlledCar;

/// A pick-up: it lies on the arena until it is collected, then flies into the car and takes effect.
class InteractiveObjectBase : public Component {
public:
    struct Settings {
        /// The seconds of the flight.
        float AnimationDuration = 0.4f;
        /// Both play at the car when the pick-up arrives.
        const AudioData* CollectSound = nullptr;
        Template CollectEffect;
    };
    explicit InteractiveObjectBase(Settings settings) : _settings(settings) {}

    /// Makes it a fresh pick-up of that kind.
    virtual void Setup(const InteractiveObjectConfig& config);
    const InteractiveObjectConfig& Config() const { return *_config; }

    /// Starts the flight. False, and nothing happens, when somebody has collected it already.
    bool Collect(Entity& entity, SceneObject& collector);

    /// Raised after the effect.
    Event<InteractiveObjectBase&> Collected;

protected:
    void Inject(Container& container) override;

    virtual Task AnimateCollecting();
    /// What the kind does when it has arrived.
    virtual void Collect(float multiplier) = 0;

    SceneObject& Collector() const { return *_collector; }
    Entity& CollectorEntity() const { return *_collectorEntity; }
    ControlledCar& Car() const;

private:
    float GetMultiplier() const;
    Task FlyAndApply(float multiplier);
    void PlayFeedback();

    Settings _settings;
    Ref<ISceneObjectPool> _pool;
    Ref<PauseService> _pauseService;
    Ref<AudioService> _audioService;
    const InteractiveObjectConfig* _config = nullptr;
    Ref<SceneObject> _collector;
    Ref<Entity> _collectorEntity;
    bool _isCollected = false;
};

/// A pick-up that takes one kind of configuration.
template <std::derived_from<InteractiveObjectConfig> T>
class InteractiveObject : public InteractiveObjectBase {
public:
    using InteractiveObjectBase::InteractiveObjectBase;

    void Setup(const InteractiveObjectConfig& config) override {
        if (!dynamic_cast<const T*>(&config)) throw std::invalid_argument(config.Name + " is not correct config type");
        InteractiveObjectBase::Setup(config);
    }

protected:
    const T& TConfig() const { return static_cast<const T&>(Config()); }
};

}  // namespace gameplay
