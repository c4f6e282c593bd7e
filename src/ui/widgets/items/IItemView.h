#pragma once

namespace ui {

/// Marks the view of an item, be it equipment or a resource.
class IItemView {
protected:
    ~IItemView() = default;
};

/// How long an item's view takes to grow in or to shrink away.
constexpr float ItemScaleDuration = 0.15f;

}  // namespace ui
