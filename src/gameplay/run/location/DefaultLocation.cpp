/*
 * Answers each query from a fixed list of points: the start point and random spawns are drawn at
 * random, while the closest-point queries compare distances with one shared ordering.
 */
#include "gameplay/run/location/DefaultLocation.h"

#include "foundation/collections/IEnumerableExtensions.h"

#include <ranges>

namespace gameplay {

namespace {

auto ByDistanceTo(const Vec3& to) {
    // Squared lengths sort the same as lengths and spare the root. The point is captured by value
    // because the comparator outlives this call.
    return [to](const Vec3& first, const Vec3& second) { return SqrLength(first - to) < SqrLength(second - to); };
}

}  // namespace

Vec3 DefaultLocation::GetPlayerInitialPoint() {
    return IEnumerableExtensions::GetRandom(_settings.PlayerInitialPoints);
}

Vec3 DefaultLocation::GetClosestSpawnPoint(const Vec3& to) {
    return IEnumerableExtensions::WithMin(_settings.DefaultSpawnPos.Positions, ByDistanceTo(to));
}

Vec3 DefaultLocation::GetClosestBossSpawnPoint(const Vec3& to) {
    // Of equally far points, the later one wins.
    auto lastFirst = _settings.BossSpawnPos.Positions | std::views::reverse;
    return IEnumerableExtensions::WithMax(lastFirst, ByDistanceTo(to));
}

Vec3 DefaultLocation::GetRandomSpawnPoint() {
    return IEnumerableExtensions::GetRandom(_settings.DefaultSpawnPos.Positions);
}

}  // namespace gameplay
