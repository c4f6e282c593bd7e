#pragma once

#include "gameplay/run/pickups/InteractiveObject.h"

namespace model {
class CountService;
}

namespace gameplay {

class InteractiveObjectsSpawner;
class LevelBuilder;

/// Kills every living enemy of the waves, with their drops.
class InteractiveObjectBomb final : public InteractiveObject<InteractiveObjectConfigBomb> {
public:
    using InteractiveObject::InteractiveObject;

private:
    void Inject(Container& container) override;
    void Collect(float multiplier) override;

    Ref<LevelBuilder> _levelBuilder;
};

/// Adds its amount to a counter.
class InteractiveObjectCountable final : public InteractiveObject<InteractiveObjectConfigCountable> {
public:
    using InteractiveObject::InteractiveObject;

private:
    void Inject(Container& container) override;
    void Collect(float multiplier) override;

    CountService* _countService = nullptr;
};

/// Grants a few extra ability levels. Its platform stays behind.
class InteractiveObjectEnergyCrystal final : public InteractiveObject<InteractiveObjectConfigEnergyCrystal> {
public:
    InteractiveObjectEnergyCrystal(Settings settings, SceneObject& platform)
        : InteractiveObject(settings), _platform(platform) {}

    void Setup(const InteractiveObjectConfig& config) override;

private:
    Task AnimateCollecting() override;
    void Collect(float multiplier) override;

    Ref<SceneObject> _platform;
};

/// Collects the pick-ups of some kinds that lie around the car.
class InteractiveObjectMagnet final : public InteractiveObject<InteractiveObjectConfigMagnet> {
public:
    using InteractiveObject::InteractiveObject;

private:
    void Inject(Container& container) override;
    void Collect(float multiplier) override;
    std::vector<Ref<InteractiveObjectBase>> GetObjectsForCollect() const;

    Ref<InteractiveObjectsSpawner> _ioSpawner;
};

/// Heals the car.
class InteractiveObjectRepairKit final : public InteractiveObject<InteractiveObjectConfigRepairKit> {
public:
    using InteractiveObject::InteractiveObject;

private:
    void Collect(float multiplier) override;
};

}  // namespace gameplay
