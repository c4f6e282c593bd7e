#pragma once

#include "gameplay/run/location/Location.h"
#include "gameplay/run/location/PositionsContainer.h"

namespace gameplay {

/// A location placed by hand, whose points are listed. A query throws when its list is empty.
class DefaultLocation final : public Location {
public:
    struct Settings {
        std::vector<Vec3> PlayerInitialPoints;
        PositionsContainer DefaultSpawnPos;
        PositionsContainer BossSpawnPos;
    };
    explicit DefaultLocation(Settings settings) : _settings(std::move(settings)) {}

    Vec3 GetPlayerInitialPoint() override;
    Vec3 GetClosestSpawnPoint(const Vec3& to) override;
    /// The farthest of the boss points, so that the arena never lands on the player.
    Vec3 GetClosestBossSpawnPoint(const Vec3& to) override;
    Vec3 GetRandomSpawnPoint() override;

private:
    Settings _settings;
};

}  // namespace gameplay
