#pragma once

#include "gameplay/run/location/Location.h"

namespace gameplay {

/// A hand-placed ground, whose points are lists. A question about an empty list throws.
class DefaultLocation final : public Location {
public:
    struct Settings {
        std::vector<Vec3> PlayerInitialPoints;
        std::vector<Vec3> DefaultSpawnPos;
        std::vector<Vec3> BossSpawnPos;
    };
    explicit DefaultLocation(Settings settings) : _settings(std::move(settings)) {}

    Vec3 GetPlayerInitialPoint() override;
    Vec3 GetClosestSpawnPoint(const Vec3& to) override;
    /// The farthest one, and the later of equals.
    Vec3 GetClosestBossSpawnPoint(const Vec3& to) override;
    Vec3 GetRandomSpawnPoint() override;

private:
    Settings _settings;
};

}  // namespace gameplay
