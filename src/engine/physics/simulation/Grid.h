#pragma once

#include "engine/physics/simulation/Proxy.h"

namespace engine::physics {

/// Finds the proxies near a place: square cells on the ground plane, wrapping around to cover a world of any size.
class Grid {
public:
    void Insert(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Call after the proxy's bounds changed.
    void Update(Proxy& proxy);

    /// Visits once each proxy on `layers` whose bounds overlap `extent`. The visitor must leave the grid alone.
    template <class Visitor>
    void Search(const Extent& extent, std::uint32_t layers, Visitor visit) {
        const std::uint32_t search = ++_searches;
        ForEachCell(CellsOf(extent), [&](const Cell& cell) {
            for (const Entry& entry : cell) {
                if (!(entry.LayerBit & layers)) continue;
                Proxy& proxy = *entry.Target;
                if (!proxy.Bounds.Overlaps(extent) || proxy.LastSearch == search) continue;
                proxy.LastSearch = search;
                visit(proxy);
            }
        });
    }

private:
    static constexpr int CellsPerSide = 128;
    static constexpr float CellSize = 2.5f;

    /// Holds the layer, so that a search passes over other layers without reading their proxies.
    struct Entry {
        Proxy* Target;
        std::uint32_t LayerBit;
    };
    using Cell = std::vector<Entry>;

    static CellRange CellsOf(const Extent& extent);

    template <class Action>
    void ForEachCell(const CellRange& range, Action act) {
        for (int z = range.Min.y; z <= range.Max.y; ++z) {
            for (int x = range.Min.x; x <= range.Max.x; ++x)
                act(_cells[(z & (CellsPerSide - 1)) * CellsPerSide + (x & (CellsPerSide - 1))]);
        }
    }

    std::vector<Cell> _cells = std::vector<Cell>(CellsPerSide * CellsPerSide);
    std::uint32_t _searches = 0;
};

}  // namespace engine::physics
