/*
 * Sizes and places elements one axis at a time. Controllers are registered with the canvas system
 * while enabled; ContentFitter takes a length from the content on its own object, and the layout
 * groups give slots to their children. Groups collect their members afresh on each call, so the
 * rectangles themselves carry results from one step to the next. Slots are counted from the left
 * and from the top, which is why the vertical axis flips alignments and pivots.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// A child of a layout group, with what it asks for along one axis.
struct Member {
    RectTransform* Transform;
    float Length;
    float Flexibility = 0;
};

std::vector<Member> MembersOf(const Component& group, int axis) {
    std::vector<Member> members;
    for (const SceneObject* child : group.Object().Children()) {
        auto* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (!rect) continue;
        const auto* element = child->Get<LayoutElement>();
        if (element && element->IgnoresLayout()) continue;

        // Each axis is decided by itself: a MinSize of (0, 40) without flexibility sets the height
        // to 40 but leaves the width to the rectangle. An element with only flexibility starts
        // from a length of 0.
        if (element && (element->MinSize()[axis] > 0 || element->FlexibleSize()[axis] > 0)) {
            members.push_back({rect, element->MinSize()[axis], element->FlexibleSize()[axis]});
        } else {
            members.push_back({rect, rect->Size()[axis]});
        }
    }
    return members;
}

// There is one gap fewer than there are items: 3 of length 100 with a spacing of 10 span 320.
// Without items the span is 0, not a negative gap.
float Span(int count, float length, float spacing) {
    return count > 0 ? float(count) * (length + spacing) - spacing : 0;
}

float LengthInLine(const std::vector<Member>& members, float spacing) {
    float length = Span(static_cast<int>(members.size()), 0, spacing);
    for (const Member& member : members) length += member.Length;
    return length;
}

}  // namespace

void LayoutController::OnEnable() {
    World::Get<CanvasSystem>().Register(*this);
}

void LayoutController::OnDisable() {
    World::Get<CanvasSystem>().Unregister(*this);
}

void ContentFitter::Measure(int axis) {
    if (!(axis == 0 ? _settings.Width : _settings.Height)) return;
    if (const auto* content = Object().Get<ILayoutContent>())
        RectOf(*this).SetLength(axis, content->PreferredLength(axis));
}

float LinearLayout::PreferredLength(int axis) const {
    const std::vector<Member> members = MembersOf(*this, axis);
    const float padding = _settings.Padding.Total()[axis];
    if (RunsAlong(axis)) return padding + LengthInLine(members, _settings.Spacing);
    // Across the direction the longest member decides. The check for no members comes first
    // because the maximum of an empty range is undefined.
    return padding + (members.empty() ? 0 : std::ranges::max(members, {}, &Member::Length).Length);
}

void LinearLayout::Arrange(int axis) {
    const std::vector<Member> members = MembersOf(*this, axis);
    const float room = RectOf(*this).Size()[axis] - _settings.Padding.Total()[axis];
    const float edge = axis == 0 ? _settings.Padding.Left : _settings.Padding.Top;
    const float alignment = axis == 0 ? _settings.Alignment.x : 1 - _settings.Alignment.y;

    if (!RunsAlong(axis)) {
        for (const Member& member : members) {
            // Members do not compete for room across the direction, so a flexible one takes all of
            // it, whatever its share.
            const float length = _settings.StretchAcross || member.Flexibility > 0 ? room : member.Length;
            member.Transform->SetSlot(axis, edge + (room - length) * alignment, length);
        }
        return;
    }

    float flexibility = 0;
    for (const Member& member : members) flexibility += member.Flexibility;
    const float spare = room - LengthInLine(members, _settings.Spacing);
    const bool isSharedOut = flexibility > 0 && spare > 0;
    float start = edge + (isSharedOut ? 0 : spare * alignment);
    for (const Member& member : members) {
        // With 90 to spare, flexibilities of 1 and 2 add 30 and 60.
        const float length = member.Length + (isSharedOut ? spare * member.Flexibility / flexibility : 0);
        member.Transform->SetSlot(axis, start, length);
        start += length + _settings.Spacing;
    }
}

int Grid::ColumnsIn(float width) const {
    constexpr float RoundingSlack = 0.01f;
    if (Columns > 0) return Columns;
    // One spacing is added because the last column has none after it: a width of 320 holds (320 +
    // 10) / 110 = 3 cells of 100. The slack keeps 319.999 from dropping to two. The result is at
    // least 1, as callers divide by it.
    return std::max(
        1, static_cast<int>((width - Padding.Total().x + Spacing.x + RoundingSlack) / (CellSize.x + Spacing.x)));
}

float Grid::Height(int count, float width) const {
    const int columns = ColumnsIn(width);
    // The division rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    return Padding.Total().y + Span((count + columns - 1) / columns, CellSize.y, Spacing.y);
}

Vec2 Grid::Corner(int index, float width) const {
    const int columns = ColumnsIn(width);
    const float spare = width - Padding.Total().x - Span(columns, CellSize.x, Spacing.x);
    // Cells fill row by row, so index 7 in 3 columns is column 1 of row 2. The spare width is that
    // of a full row, so a part-filled last row starts at the left of the block, not centred.
    return Vec2(Padding.Left + spare / 2, Padding.Top) + Vec2(index % columns, index / columns) * (CellSize + Spacing);
}

float GridLayout::PreferredLength(int axis) const {
    const auto count = static_cast<int>(MembersOf(*this, axis).size());
    if (axis == 1) return _grid.Height(count, RectOf(*this).Size().x);
    // The column count cannot come from the width that is being asked for, so without a fixed
    // count all cells are taken to stand in one row.
    return _grid.Padding.Total().x + Span(_grid.Columns > 0 ? _grid.Columns : count, _grid.CellSize.x, _grid.Spacing.x);
}

std::pair<Grid, float> GridLayout::FitCells(int count, Vec2 size) const {
    constexpr float RoundingSlack = 0.01f;
    if (!_grid.ShrinkToFit || count == 0 || _grid.Height(count, size.x) <= size.y + RoundingSlack) return {_grid, 1.f};
    const Vec2 room = size - _grid.Padding.Total();
    Grid fitted = _grid;
    float scale = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const Vec2 cells(static_cast<float>(columns), static_cast<float>(rows));
        // The scale each axis allows, with gaps kept at full size. Four cells of 100 by 100 in a
        // room of 200 by 100 without gaps allow 0.25 in one column and 0.5 in two; three and four
        // columns do no better, so two stay.
        const Vec2 shares = (room - (cells - 1.f) * _grid.Spacing) / (cells * _grid.CellSize);
        const float largest = std::max(0.f, std::min({1.f, shares.x, shares.y}));
        // The first column count is taken even at scale 0, where gaps use up the room, so that
        // Columns is never 0 in the division below.
        if (columns == 1 || largest > scale) {
            fitted.Columns = columns;
            scale = largest;
        }
    }
    fitted.CellSize *= scale;
    // Half of the height left over goes above the block; Corner does the same for the width.
    fitted.Padding.Top +=
        (room.y - Span((count + fitted.Columns - 1) / fitted.Columns, fitted.CellSize.y, fitted.Spacing.y)) / 2;
    return {fitted, scale};
}

void GridLayout::Arrange(int axis) {
    const Vec2 size = RectOf(*this).Size();
    const std::vector<Member> members = MembersOf(*this, axis);
    const auto [grid, scale] = FitCells(static_cast<int>(members.size()), size);
    const float length = _grid.CellSize[axis];
    int index = 0;
    for (const Member& member : members) {
        RectTransform& cell = *member.Transform;
        // Drawn smaller about its pivot, the cell is moved so that its drawn corner is where the grid wants it.
        const float pivot = axis == 0 ? cell.Pivot().x : 1 - cell.Pivot().y;
        // The slot keeps the full cell size. With a pivot of 0.5, a length of 100 and a scale of
        // 0.5 it starts 25 early, and the drawn 50 begin at the grid's corner.
        cell.SetSlot(axis, grid.Corner(index++, size.x)[axis] - pivot * length * (1 - scale), length);
        // A scale of 1 is written too, which restores cells once they fit again; without
        // ShrinkToFit the children's own scale is left alone.
        if (_grid.ShrinkToFit) cell.Object().SetLocalScale(scale);
    }
}

}  // namespace engine
