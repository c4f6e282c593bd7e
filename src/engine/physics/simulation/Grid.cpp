/*
 * Lists each proxy in the cells that its bounds cover. Insert stores that range in the proxy, and
 * Remove relies on it, since the bounds may have changed by then.
 */
#include "engine/physics/simulation/Grid.h"

namespace engine::physics {

void Grid::Insert(Proxy& proxy) {
    proxy.Cells = CellsOf(proxy.Bounds);
    ForEachCell(proxy.Cells, [&](Cell& cell) { cell.push_back({&proxy, proxy.LayerBit}); });
}

void Grid::Remove(Proxy& proxy) {
    ForEachCell(proxy.Cells, [&](Cell& cell) {
        *std::ranges::find(cell, &proxy, &Entry::Target) = cell.back();
        cell.pop_back();
    });
}

void Grid::Update(Proxy& proxy) {
    if (CellsOf(proxy.Bounds) == proxy.Cells) return;
    Remove(proxy);
    Insert(proxy);
}

CellRange Grid::CellsOf(const Extent& extent) {
    // The shift makes truncation round down, and the limits keep an endless or undefined coordinate in range.
    constexpr float Shift = 1 << 14;
    // With cells of 2.5, a coordinate of -3 becomes 16382.8 and so cell 16382. Zero stands first
    // in std::max so that NaN yields zero.
    const auto cellOf = [](float coordinate) {
        return static_cast<int>(std::min(2 * Shift, std::max(0.f, coordinate / CellSize + Shift)));
    };
    const glm::ivec2 min(cellOf(extent.Min.x), cellOf(extent.Min.z));
    const glm::ivec2 max(cellOf(extent.Max.x), cellOf(extent.Max.z));
    // A wider range would wrap around and visit a cell twice.
    return {min, glm::min(max, min + (CellsPerSide - 1))};
}

}  // namespace engine::physics
