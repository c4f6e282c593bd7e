#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "gameplay/run/location/PositionsContainer.h"

namespace gameplay {

/// Flags for the cells that a chunk may fill. Row 0 is the bottom of the grid and column 0 its left.
enum class ChunkType {
    None = 1,
    Common = 2,
    EdgeVertical = 4,
    EdgeHorizontal = 8,
    EdgeTopLeft = 16,
    EdgeTopRight = 32,
    EdgeBottomRight = 64,
    EdgeBottomLeft = 128,
    DummyOutOfBounds = 256,
};

constexpr ChunkType operator|(ChunkType first, ChunkType second) {
    return static_cast<ChunkType>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool HasFlags(ChunkType set, ChunkType flags) {
    return (set | flags) == set;
}

enum class EnvPosition { Top, Right, Bottom, Left };

/// A chunk's template, with what the generator must know before it builds one.
struct ChunkTemplate {
    Template Source;
    ChunkType Type = ChunkType::Common;
    bool CanContainBoss = false;
};

/// One square of a ChunkLocation's ground.
class Chunk final : public Component {
public:
    struct Settings {
        ChunkType Type = ChunkType::Common;
        /// Relative to the chunk.
        PositionsContainer SpawnPositions;
        Ref<SceneObject> PlayerInitialPoint;
        bool CanContainBoss = false;
    };
    explicit Chunk(Settings settings) : _settings(std::move(settings)) {}

    ChunkType Type() const { return _settings.Type; }
    const PositionsContainer& EnemiesSpawnPositions() const { return _settings.SpawnPositions; }
    bool CanContainBoss() const { return _settings.CanContainBoss; }
    Vec3 PlayerInitialPoint() const { return _settings.PlayerInitialPoint->Position(); }
    glm::ivec2 Index() const { return _index; }

    void Setup(glm::ivec2 index) { _index = index; }
    Vec3 GetRandomSpawnPosition() const;
    /// The candidates that may lie on that side of this chunk, which is all of them.
    std::vector<ChunkTemplate> GetAllowedChunks(std::span<const ChunkTemplate> input, EnvPosition) const {
        return {input.begin(), input.end()};
    }

private:
    Settings _settings;
    glm::ivec2 _index{0};
};

enum class ConstraintType { Allow, Except };

/// A rule for the chunks on one side of another.
struct ChunkEnvironmentConstraint {
    ConstraintType Type = ConstraintType::Allow;
    EnvPosition Position = EnvPosition::Top;
    ChunkType Chunk = ChunkType::None;

    /// Removes the candidates that the rule forbids on that side.
    void Filter(std::vector<ChunkTemplate>& input, EnvPosition position) const;
};

}  // namespace gameplay
