/*
 * Picks a random spawn point within one chunk and thins out chunk templates by side.
 */
#include "gameplay/run/location/Chunk.h"

#include "foundation/collections/IEnumerableExtensions.h"

namespace gameplay {

Vec3 Chunk::GetRandomSpawnPosition() const {
    return Object().Position() + IEnumerableExtensions::GetRandom(_settings.SpawnPositions.Positions);
}

void ChunkEnvironmentConstraint::Filter(std::vector<ChunkTemplate>& input, EnvPosition position) const {
    if (position != Position) return;
    // A candidate matches when all its flags lie within the rule's: Allow erases the rest, Except
    // erases the matches.
    std::erase_if(input, [this](const ChunkTemplate& candidate) {
        return HasFlags(Chunk, candidate.Type) == (Type == ConstraintType::Except);
    });
}

}  // namespace gameplay
