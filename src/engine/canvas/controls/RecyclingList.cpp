/*
 * Shows a long grid with few objects by handing cells that left the view to items that enter it.
 * Reloading forgets which item each cell shows, and arranging then works out the rows in view,
 * frees the cells outside them and asks the source to fill the rest. The content is as tall as the
 * whole grid, so the scroll view moves as if all items existed.
 */
#include "engine/canvas/controls/RecyclingList.h"

#include "engine/di/Container.h"

namespace engine {

void RecyclingList::Inject(Container& container) {
    _container = container;
}

void RecyclingList::SetDataSource(IListDataSource* source) {
    _source = source;
    Scroll().SetNormalizedPosition({0, 1});
    ReloadData();
}

void RecyclingList::ReloadData() {
    // Without a source the count is 0, which keeps the loop that calls the source from running.
    _count = _source ? _source->GetItemCount() : 0;
    for (Cell& cell : _cells) cell.Index.reset();
    Scroll().Content().SetLength(1, _settings.Cells.Height(_count, Scroll().Content().Size().x));
    Scroll().SetNormalizedPosition(glm::clamp(Scroll().NormalizedPosition(), 0.f, 1.f));
    if (_container && IsActiveAndEnabled()) ShowItemsInView();
}

Ref<SceneObject> RecyclingList::CellAt(int index) const {
    const auto cell = std::ranges::find(_cells, index, &Cell::Index);
    return cell == _cells.end() ? Ref<SceneObject>() : cell->Object;
}

void RecyclingList::Arrange(int axis) {
    if (axis == 1) ShowItemsInView();
}

void RecyclingList::ShowItemsInView() {
    const Grid& grid = _settings.Cells;
    RectTransform& content = Scroll().Content();
    const float width = content.Size().x;
    content.SetLength(1, grid.Height(_count, width));

    const Rect view = RectOf(*this).LocalRect();
    // Rows count down from here. With a grid top of 300, a row pitch of 100 and a view from 0 to
    // 200, rows 1 to 3 are in view; with 3 columns that is items 3 up to, but not including, 12.
    const float gridTop = (content.ToParent() * content.LocalRect().Max).y - grid.Padding.Top;
    const auto rowAt = [&](float y) {
        return static_cast<int>(std::floor((gridTop - y) / (grid.CellSize.y + grid.Spacing.y)));
    };
    const int first = std::max(0, rowAt(view.Max.y)) * grid.ColumnsIn(width);
    const int end = std::min(_count, (rowAt(view.Min.y) + 1) * grid.ColumnsIn(width));

    for (Cell& cell : _cells) {
        // An empty index compares as less than any number, so free cells simply stay free.
        if (cell.Index < first || cell.Index >= end) cell.Index.reset();
    }
    for (int index = first; index < end; ++index) {
        Ref<SceneObject> object = CellAt(index);
        if (!object) {
            // A source may have lost items before it asks for the reload.
            if (index >= _source->GetItemCount()) break;
            Cell& cell = FreeCell();
            cell.Index = index;
            object = cell.Object;
            object->SetActive(true);
            _source->SetCell(*object, index);
        }
        for (const int axis : {0, 1})
            RectOf(*object).SetSlot(axis, grid.Corner(index, width)[axis], grid.CellSize[axis]);
    }
    // Hidden only after the filling, so a cell that is reused at once is not switched off and on.
    for (const Cell& cell : _cells) {
        if (!cell.Index) cell.Object->SetActive(false);
    }
}

RecyclingList::Cell& RecyclingList::FreeCell() {
    const auto free = std::ranges::find_if(_cells, [](const Cell& cell) { return !cell.Index; });
    if (free != _cells.end()) return *free;
    return _cells.emplace_back(Cell{_container->Instantiate(_settings.CellTemplate, &Scroll().Content().Object())});
}

}  // namespace engine
