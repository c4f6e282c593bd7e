/*
 * Turns the configured catalogue into launchable levels, kept in the catalogue's order, and looks
 * them up by identifier with a linear search. Each level stores a pointer to its config, so the
 * configs have to outlive both the controller and any copied Level.
 */
#include "model/levels/LevelController.h"

#include "model/counters/CountService.h"

namespace model {

bool Level::IsEnoughResourcesForStart(CountService& resources) const {
    return resources.Get(*Config->NecessaryResourceToStart)
        .HasNAmount(static_cast<float>(Config->ResourceAmount), true);
}

LevelController::LevelController(const LevelConfigContainer& container) {
    for (const LevelConfig* config : container.Levels) {
        // The search precedes the insertion, so a config is compared with those ahead of it and
        // never with itself.
        if (std::ranges::find(_levels, config->Id, &Level::Id) != _levels.end()) {
            throw std::invalid_argument("The catalogue holds " + EnumName(config->Id) + " twice");
        }
        _levels.emplace_back(*config);
    }
}

std::vector<LevelId> LevelController::LevelIds() const {
    std::vector<LevelId> ids;
    for (const Level& level : _levels) ids.push_back(level.Id);
    return ids;
}

const Level& LevelController::Get(LevelId id) const {
    const auto level = std::ranges::find(_levels, id, &Level::Id);
    if (level == _levels.end()) throw std::out_of_range("The catalogue does not hold " + EnumName(id));
    return *level;
}

}  // namespace model
