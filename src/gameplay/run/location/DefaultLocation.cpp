#include "gameplay/run/location/DefaultLocation.h"

#include "foundation/collections/IEnumerableExtensions.h"

namespace gameplay {

namespace {

auto NearerTo(const Vec3& point) {
    return [point](const Vec3& a, const Vec3& b) { return SqrLength(a - point) < SqrLength(b - point); };
}

}  // namespace

Vec3 DefaultLocation::GetPlayerInitialPoint() {
    return IEnumerableExtensions::GetRandom(_settings.PlayerInitialPoints);
}

Vec3 DefaultLocation::GetClosestSpawnPoint(const Vec3& to) {
    return IEnumerableExtensions::WithMin(_settings.DefaultSpawnPos, NearerTo(to));
}

Vec3 DefaultLocation::GetClosestBossSpawnPoint(const Vec3& to) {
    auto lastFirst = _settings.BossSpawnPos | std::views::reverse;
    return IEnumerableExtensions::WithMax(lastFirst, NearerTo(to));
}

Vec3 DefaultLocation::GetRandomSpawnPoint() {
    return IEnumerableExtensions::GetRandom(_settings.DefaultSpawnPos);
}

}  // namespace gameplay
