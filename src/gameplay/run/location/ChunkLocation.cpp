/*
 * Builds a grid of chunks once and then answers position queries from it. SpawnChunks walks the
 * grid and a ring one cell wide around it, picks a template for each cell by its place, and keeps
 * only the chunks inside the grid. The stored order is what ChunkAt computes with, so the boss and
 * player queries work only after Initialize. The enemy queries need nothing but the settings. Cell
 * indices are (x, y), where y runs along world z.
 */
#include "gameplay/run/location/ChunkLocation.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "foundation/collections/IEnumerableExtensions.h"

namespace gameplay {

namespace {
/// The player and the bosses keep this many cells from the sides of the grid.
constexpr int InnerMargin = 2;
}  // namespace

void ChunkLocation::Inject(Container& container) {
    _diContainer = container;
}

Vec3 ChunkLocation::GetPlayerInitialPoint() {
    // The integer range stops short of its upper bound, so in a grid of 6, end is 3 and the start
    // cell is (2, 2).
    const glm::ivec2 end = _settings.LocationSize - InnerMargin - 1;
    return ChunkAt({Random::Range(InnerMargin, end.x), Random::Range(InnerMargin, end.y)}).PlayerInitialPoint();
}

Vec3 ChunkLocation::GetClosestSpawnPoint(const Vec3& to) {
    const float edge = _settings.ChunkEdgeLength;
    // Keeps enemies off the rim cells: with 6 chunks of length 10, x and z are held within 10 to
    // 50, and a point already in there keeps its place.
    const Vec2 point = glm::clamp(Vec2(to.x, to.z), Vec2(edge), edge * Vec2(_settings.LocationSize - 1));
    return {point.x, HeightIndentToSpawn, point.y};
}

// Searches the inner chunks that can hold a boss, leaving out the one under the point. Of equally
// near chunks the first in row order wins.
Vec3 ChunkLocation::GetClosestBossSpawnPoint(const Vec3& to) {
    const glm::ivec2 underPoint = GetChunkIndexByPos(to);
    std::optional<Vec3> closest;
    for (const Ref<Chunk>& chunk : _spawnedChunks) {
        if (!IsIndexAvailableToSpawnBoss(chunk->Index()) || chunk->Index() == underPoint) continue;
        const Vec3 position = chunk->Object().Position();
        if (!closest || glm::distance(position, to) < glm::distance(*closest, to)) closest = position;
    }
    if (closest) return *closest;
    // With no chunk to offer, the one under the point has to do. The clamp is needed because the
    // point may lie outside the grid, where ChunkAt has nothing to return.
    return ChunkAt(glm::clamp(underPoint, glm::ivec2(0), _settings.LocationSize - 1)).Object().Position();
}

Vec3 ChunkLocation::GetRandomSpawnPoint() {
    const Vec2 last(_settings.LocationSize - 1);
    const float edge = _settings.ChunkEdgeLength;
    return {Random::Range(1.f, last.x) * edge, HeightIndentToSpawn, Random::Range(1.f, last.y) * edge};
}

void ChunkLocation::SpawnChunks() {
    const glm::ivec2 size = _settings.LocationSize;
    // Checked before anything is instantiated, so a grid that is too small leaves no chunks
    // behind.
    if (std::min(size.x, size.y) < MinLocationSize) {
        throw std::runtime_error(
            fmt::format("'{}' needs {} chunks or more each way", Object().Name(), MinLocationSize));
    }
    _spawnedChunks.reserve(size.x * size.y);
    // Running from -1 to size inclusive adds the ring: a 6 by 6 grid makes 64 chunks and stores
    // 36. The y loop must stay the outer one, as ChunkAt expects whole rows one after another.
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            const glm::ivec2 index(x, y);
            Chunk& chunk = InstantiateChunk(CalculatePosition(index), GetValidChunkForPosition(index));
            chunk.Setup(index);
            if (IsInside(index))
                _spawnedChunks.emplace_back(chunk);
            else
                chunk.Object().SetRotation(Euler(0, 90.f * Random::Range(0, 4), 0));
        }
    }
}

const ChunkTemplate& ChunkLocation::GetValidChunkForPosition(glm::ivec2 index) const {
    using enum ChunkType;
    const auto withFlag = [](ChunkType flag) {
        return [flag](const ChunkTemplate& chunk) { return HasFlags(chunk.Type, flag); };
    };
    if (!IsInside(index)) return GetRandomChunk(withFlag(DummyOutOfBounds));

    const bool isLeft = index.x == 0, isRight = index.x == _settings.LocationSize.x - 1;
    const bool isBottom = index.y == 0, isTop = index.y == _settings.LocationSize.y - 1;
    // Corners are settled before plain edges, because a corner cell is on two sides at once.
    if (isLeft || isRight) {
        if (isBottom) return GetCorner(isLeft ? EdgeBottomLeft : EdgeBottomRight);
        if (isTop) return GetCorner(isLeft ? EdgeTopLeft : EdgeTopRight);
        return GetRandomChunk(withFlag(EdgeVertical));
    }
    if (isBottom || isTop) return GetRandomChunk(withFlag(EdgeHorizontal));
    // The diagonal takes templates by their boss flag alone, whatever their type. Even the
    // smallest grid thus has two boss cells, (2, 2) and (3, 3), and one remains when the point is
    // over the other.
    if (index.x == index.y) return GetRandomChunk(&ChunkTemplate::CanContainBoss);
    return GetRandomChunk(withFlag(Common));
}

const ChunkTemplate& ChunkLocation::GetCorner(ChunkType type) const {
    const auto corner = std::ranges::find(_settings.AvailableChunks, type, &ChunkTemplate::Type);
    if (corner == _settings.AvailableChunks.end())
        throw std::runtime_error(fmt::format("'{}' lacks a corner chunk", Object().Name()));
    return *corner;
}

const ChunkTemplate& ChunkLocation::GetRandomChunk(const std::function<bool(const ChunkTemplate&)>& isCandidate) const {
    // Holds pointers into the settings, so the returned reference stays good for as long as
    // AvailableChunks is not changed.
    std::vector<const ChunkTemplate*> candidates;
    for (const ChunkTemplate& chunk : _settings.AvailableChunks) {
        if (isCandidate(chunk)) candidates.push_back(&chunk);
    }
    if (candidates.empty()) throw std::runtime_error(fmt::format("'{}' lacks a kind of chunk", Object().Name()));
    return *IEnumerableExtensions::GetRandom(candidates);
}

Vec2 ChunkLocation::CalculatePosition(Vec2 index) const {
    // The half step gives the centre of the cell: with length 10, index 0 lies at 5 and index -1
    // at -5.
    return (index + 0.5f) * _settings.ChunkEdgeLength;
}

Chunk& ChunkLocation::InstantiateChunk(Vec2 position, const ChunkTemplate& chunk) {
    // Created inactive so that the chunk is already in its place when it becomes active.
    SceneObject& object = _diContainer->InstantiateInactive(chunk.Source, &Object());
    object.SetPositionAndRotation({position.x, 0, position.y}, NoRotation);
    object.SetActive(true);
    return object.Require<Chunk>();
}

bool ChunkLocation::IsInside(glm::ivec2 index, int margin) const {
    const glm::ivec2 end = _settings.LocationSize - margin;
    return index.x >= margin && index.y >= margin && index.x < end.x && index.y < end.y;
}

glm::ivec2 ChunkLocation::GetChunkIndexByPos(const Vec3& position) const {
    // Floor, unlike a plain cast, sends -0.5 to -1, so a point just outside the grid does not
    // count as cell 0.
    return glm::floor(Vec2(position.x, position.z) / _settings.ChunkEdgeLength);
}

bool ChunkLocation::IsIndexAvailableToSpawnBoss(glm::ivec2 index) const {
    return IsInside(index, InnerMargin) && ChunkAt(index).CanContainBoss();
}

Chunk& ChunkLocation::ChunkAt(glm::ivec2 index) const {
    // The index must lie inside the grid. In a grid 6 wide, (2, 3) is entry 20, but an x of 6
    // would land in the next row without an exception.
    return *_spawnedChunks.at(index.y * _settings.LocationSize.x + index.x);
}

}  // namespace gameplay
