#pragma once

#include "engine/di/Container.h"

namespace gameplay {
class LevelBuilder;
}

namespace model {
class Entity;
}

namespace app {

/// Gives the debug console the testers' commands. They work in every scene, and refuse what is out of range.
class CheatsController : public Tracked {
public:
    explicit CheatsController(Container& application);

private:
    void AddResourceCommands();
    void AddEquipmentCommands();
    void AddInfoCommands();
    void AddCommonCommands();
    void AddSceneCommands();
    void AddGameplayCommands();

    /// Null outside a run.
    LevelBuilder* CurrentRun() const;
    /// Calls `use` with the car's entity, or outside a run with a new one that wears the player's equipment.
    void WithPlayerEntity(const std::function<void(const Entity&)>& use) const;

    Container& _services;
};

}  // namespace app
