#pragma once

#include "engine/physics/geometry/Contacts.h"

namespace engine {
class Collider;
}

namespace engine::physics {

class Body;
struct Touch;

/// A rectangle of grid cells, both corners included.
struct CellRange {
    glm::ivec2 Min;
    glm::ivec2 Max;

    bool operator==(const CellRange&) const = default;
};

/// A collider as the simulation sees it.
struct Proxy {
    Extent Bounds;
    std::uint32_t LayerBit = 1;
    /// The last grid search that met this proxy, which may lie in several cells.
    std::uint32_t LastSearch = 0;
    /// Null for scenery.
    Body* Carrier = nullptr;
    bool IsTrigger = false;
    /// Moved or changed since the last step. Only these look for new touches.
    bool IsStirred = false;
    /// Has looked for its touches in this step, so that no pair is tested twice.
    bool HasSearched = false;
    bool IsInWorld = false;
    std::size_t StirredIndex = 0;
    std::vector<Touch*> Touches;
    Shape Volume;
    CellRange Cells;
    float Friction = 0;
    float Bounciness = 0;
    /// Never reused, unlike an address.
    std::uint64_t Id = 0;
    std::vector<std::uint64_t> IgnoredIds;
    Collider* Owner = nullptr;
};

}  // namespace engine::physics
