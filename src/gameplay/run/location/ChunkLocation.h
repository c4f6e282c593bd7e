#pragma once

#include "gameplay/run/location/Chunk.h"
#include "gameplay/run/location/Location.h"

namespace gameplay {

/// A location laid out anew for each run: a grid of chunks with a rim of edges, inside a ring of scenery.
class ChunkLocation final : public Location {
public:
    static constexpr float HeightIndentToSpawn = 0.1f;
    /// A smaller grid has no cell for the player to start in.
    static constexpr int MinLocationSize = 6;

    struct Settings {
        /// A corner takes the first template of exactly its type.
        std::vector<ChunkTemplate> AvailableChunks;
        /// The number of chunks along x and z.
        glm::ivec2 LocationSize{MinLocationSize};
        float ChunkEdgeLength = 1;
    };
    explicit ChunkLocation(Settings settings) : _settings(std::move(settings)) {}

    /// Throws when the grid is too small or a kind of chunk that it needs is missing.
    void Initialize() override { SpawnChunks(); }
    Vec3 GetPlayerInitialPoint() override;
    Vec3 GetClosestSpawnPoint(const Vec3& to) override;
    Vec3 GetClosestBossSpawnPoint(const Vec3& to) override;
    Vec3 GetRandomSpawnPoint() override;

private:
    void Inject(Container& container) override;

    void SpawnChunks();
    const ChunkTemplate& GetValidChunkForPosition(glm::ivec2 index) const;
    const ChunkTemplate& GetCorner(ChunkType type) const;
    const ChunkTemplate& GetRandomChunk(const std::function<bool(const ChunkTemplate&)>& isCandidate) const;
    Vec2 CalculatePosition(Vec2 index) const;
    Chunk& InstantiateChunk(Vec2 position, const ChunkTemplate& chunk);
    /// Whether the cell lies in the grid, with at least `margin` cells between it and every side.
    bool IsInside(glm::ivec2 index, int margin = 0) const;
    glm::ivec2 GetChunkIndexByPos(const Vec3& position) const;
    bool IsIndexAvailableToSpawnBoss(glm::ivec2 index) const;
    Chunk& ChunkAt(glm::ivec2 index) const;

    Settings _settings;
    Ref<Container> _diContainer;
    /// Row by row, without the ring.
    std::vector<Ref<Chunk>> _spawnedChunks;
};

}  // namespace gameplay
