#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace engine {

/// Tells a row or column how much room its element takes, in place of the element's own size.
class LayoutElement final : public Component {
public:
    struct Settings {
        Vec2 MinSize;
        /// The element's share of the room that the others leave.
        Vec2 FlexibleSize;
        /// Leaves the element out of its parent's layout.
        bool IgnoreLayout = false;
    };
    LayoutElement() = default;
    explicit LayoutElement(const Settings& settings) : _settings(settings) {}

    Vec2 MinSize() const { return _settings.MinSize; }
    void SetMinSize(Vec2 size) { _settings.MinSize = size; }
    Vec2 FlexibleSize() const { return _settings.FlexibleSize; }
    void SetFlexibleSize(Vec2 size) { _settings.FlexibleSize = size; }
    bool IgnoresLayout() const { return _settings.IgnoreLayout; }

private:
    Settings _settings;
};

/// Something with a natural size, which a ContentFitter gives to its rectangle.
class ILayoutContent {
public:
    /// The height (axis 1) is the one needed at the present width.
    virtual float PreferredLength(int axis) const = 0;

protected:
    ~ILayoutContent() = default;
};

/// Takes part in the layout pass: widths first, then heights; for each, children are measured before their parents,
/// and then parents arrange before their children.
class LayoutController : public Component {
public:
    virtual void Measure(int /*axis*/) {}
    virtual void Arrange(int /*axis*/) {}

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Sizes its rectangle after the layout group or the text on the same object.
class ContentFitter final : public LayoutController {
public:
    struct Settings {
        bool Width = false;
        bool Height = false;
    };
    explicit ContentFitter(const Settings& settings) : _settings(settings) {}

    void Measure(int axis) override;

private:
    Settings _settings;
};

enum class LayoutDirection { Row, Column };

/// Puts its active children in a row from the left or in a column from the top.
class LinearLayout final : public LayoutController, public ILayoutContent {
public:
    struct Settings {
        LayoutDirection Direction = LayoutDirection::Row;
        float Spacing = 0;
        Insets Padding;
        /// Where the children go when there is room to spare; (0, 0) is the bottom left.
        Vec2 Alignment{0.5f};
        /// Makes the children as high as the row, or as wide as the column.
        bool StretchAcross = false;
    };
    explicit LinearLayout(const Settings& settings) : _settings(settings) {}

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    bool RunsAlong(int axis) const { return axis == static_cast<int>(_settings.Direction); }

    Settings _settings;
};

/// Cells of one size in rows from the top, as a block centred in the width.
struct Grid {
    Vec2 CellSize{100};
    Vec2 Spacing;
    Insets Padding;
    /// 0 for as many as fit.
    int Columns = 0;
    /// Where the cells would overflow the height: draws them smaller, in as many columns as leaves them largest, and
    /// centres the block. Each keeps its size, so that what it holds keeps its own. Padding that leaves no room draws
    /// them at nothing.
    bool ShrinkToFit = false;

    int ColumnsIn(float width) const;
    float Height(int count, float width) const;
    /// The cell's top left corner, rightwards and downwards from the grid's.
    Vec2 Corner(int index, float width) const;
};

/// Puts its active children into the cells of a grid.
class GridLayout final : public LayoutController, public ILayoutContent {
public:
    using Settings = Grid;
    explicit GridLayout(const Grid& grid) : _grid(grid) {}

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    /// The cells as they are drawn, and their scale.
    std::pair<Grid, float> FitCells(int count, Vec2 size) const;

    Grid _grid;
};

}  // namespace engine
