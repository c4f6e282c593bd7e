#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Template.h"

namespace engine {

/// What a RecyclingList shows.
class IListDataSource {
public:
    virtual int GetItemCount() const = 0;
    /// Makes a cell, which may have shown another item before, show this one.
    virtual void SetCell(SceneObject& cell, int index) = 0;

protected:
    ~IListDataSource() = default;
};

/// A grid of any length in the vertical ScrollView on the same object, with cells only for the items in view.
class RecyclingList final : public LayoutController {
public:
    struct Settings {
        Template CellTemplate;
        Grid Cells;
    };
    explicit RecyclingList(Settings settings) : _settings(std::move(settings)) {}

    /// The source must live as long as the list, or be taken back with null. Shows its items from the top.
    void SetDataSource(IListDataSource* source);
    /// Fills the cells anew, keeping the scroll position as far as the items reach.
    void ReloadData();
    ScrollView& Scroll() const { return Object().Require<ScrollView>(); }
    /// Empty when that item is out of view.
    Ref<SceneObject> CellAt(int index) const;

    void Arrange(int axis) override;

private:
    struct Cell {
        Ref<SceneObject> Object;
        std::optional<int> Index;
    };

    void Inject(Container& container) override;

    void ShowItemsInView();
    Cell& FreeCell();

    Settings _settings;
    Ref<Container> _container;
    IListDataSource* _source = nullptr;
    int _count = 0;
    std::vector<Cell> _cells;
};

}  // namespace engine
