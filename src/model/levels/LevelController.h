#pragma once

#include "model/levels/LevelConfig.h"

namespace model {

class CountService;

/// A level that can be launched; it is also the argument of the race scene's load.
struct Level {
    explicit Level(const LevelConfig& config) : Id(config.Id), Config(&config) {}

    /// When the start price cannot be paid, its counter raises its not-enough event.
    bool IsEnoughResourcesForStart(CountService& resources) const;

    LevelId Id;
    const LevelConfig* Config;
};

/// The catalogue of levels.
class LevelController {
public:
    /// Throws when two levels share an identifier.
    explicit LevelController(const LevelConfigContainer& container);

    /// In the menu's order.
    const std::vector<Level>& Levels() const { return _levels; }
    std::vector<LevelId> LevelIds() const;
    /// Throws for a level that is not in the catalogue.
    const Level& Get(LevelId id) const;

private:
    std::vector<Level> _levels;
};

}  // namespace model
