/*
 * Holds the first-session flag and its time, and converts both to and from JSON.
 */
#include "services/gamestate/GameStateModel.h"

#include "engine/core/Time.h"

namespace services {

// The flag goes down for good here, and the save is requested only once both fields are set.
void GameStateModel::RegisterFirstSession() {
    _firstSession = false;
    _firstSessionTicks = Time::UtcTicks();
    DemandSave();
}

Json GameStateModel::Serialize() const {
    return Json::Object({{"_firstSession", _firstSession}, {"_firstSessionTicks", _firstSessionTicks}});
}

void GameStateModel::Deserialize(const Json& json) {
    // A missing key leaves the field as it was.
    _firstSession = json.Get("_firstSession", _firstSession);
    _firstSessionTicks = json.Get("_firstSessionTicks", _firstSessionTicks);
    json.Check(_firstSessionTicks >= 0, "the first session's time is negative");
}

}  // namespace services
