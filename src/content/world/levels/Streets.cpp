/*
 * Paints the streets around a block and offers helpers for parking bays and rows of buildings.
 * PaintStreets describes one side and repeats it on all four.
 */
#include "content/world/levels/Streets.h"

namespace content {

void PaintStreets(GroundPainter& ground, const StreetColors& colors) {
    ground.Fill(colors.Asphalt, colors.LightAsphalt);
    ground.Patches(16, 2, colors.Wear);
    ground.Specks(90, colors.Wear);

    const std::vector<Spot> sides = Circle({0, 0}, 1, 4);
    // place.x runs along the side and place.y outwards: for outwards (1, 0), place (8, 5) becomes
    // (5, -8).
    const auto paintOnEachSide = [&](Vec2 place, Vec2 size, const Color& color) {
        for (const auto& [outwards, yaw, scale] : sides)
            ground.Rectangle(outwards * place.y + Vec2(outwards.y, -outwards.x) * place.x, size, color, yaw);
    };
    // Half the line's width is 0.08, so its outer edge lies exactly on the chunk's border.
    for (float along = -8; along <= 8; along += 4)
        paintOnEachSide({along, ChunkReach - 0.08f}, {2.2f, 0.16f}, colors.CentreLine);
    for (float across = BlockReach + 1.25f; across < ChunkReach; across += 1.5f) {
        for (const float along : {-12.f, 12.f}) paintOnEachSide({along, across}, {2.6f, 0.75f}, colors.Paint);
    }

    // Must go from large to small: a dark edge of 0.2 m and a kerb of 0.45 m remain visible.
    ground.Plot({0, 0}, Vec2(2 * BlockReach + 0.4f), 1.6f, colors.Asphalt * Color{0.8f, 0.8f, 0.85f});
    ground.Plot({0, 0}, Vec2(2 * BlockReach), 1.5f, colors.Kerb);
    ground.Plot({0, 0}, Vec2(2 * BlockReach - 0.9f), 1.25f, colors.Pavement);
    for (float along = -12; along <= 12; along += 2)
        paintOnEachSide({along, BlockReach - 1.5f}, Vec2(1.84f), colors.Slab);
}

void PaintBays(GroundPainter& ground, Vec2 centre, int count, const Color& color) {
    constexpr float Width = 3.2f;
    const Vec2 half{Width * count / 2, 0};
    // Seven bays need eight lines, from -11.2 to 11.2 about the centre.
    for (const Spot& line : Row(centre - half, centre + half, count + 1)) ground.Rectangle(line.At, {0.18f, 5}, color);
}

void AddBuildings(Site& site, const Area& area, std::span<const std::string_view> models) {
    constexpr float Plot = 8.9f;
    // Rounds down, then step stretches the plots to fill the area: 40 by 18 m gives 4 by 2 plots
    // of 10 by 9. Under 8.9 m on either axis, nothing is built.
    const glm::ivec2 count((area.Max - area.Min) / Plot);
    const Vec2 step = (area.Max - area.Min) / Vec2(count);
    for (int row = 0; row < count.y; ++row) {
        // Shifts the models from row to row: with five, the first rows start at 0, 3 and 2. The
        // list must not be empty.
        for (int column = 0; column < count.x; ++column)
            site.Decor(models[(row * 3 + column + row / 2) % models.size()],
                       {area.Min + (Vec2(column, row) + 0.5f) * step});
    }
}

}  // namespace content
