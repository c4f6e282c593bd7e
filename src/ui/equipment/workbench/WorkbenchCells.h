#pragma once

#include "engine/canvas/graphics/Groups.h"
#include "ui/widgets/items/CountableItemView.h"
#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

/// A place on a workbench for one item. Tapping the item takes it out.
class WorkbenchEquipmentCell : public Component {
public:
    explicit WorkbenchEquipmentCell(EquipmentItemView& itemView) : _itemView(itemView) {}

    /// Carries the item that it held, which may be none.
    Event<const EquipmentPtr&> BecameEmpty;
    Event<> SettedUp;

    EquipmentItemView& ItemView() const { return *_itemView; }
    const EquipmentPtr& AttachedEquipment() const { return _attachedEquipment; }
    bool HasEquipment() const { return _attachedEquipment != nullptr; }

    virtual void SetEquipment(EquipmentPtr equipment);
    virtual void Clear();

protected:
    void OnCreate() override;
    void UpdateView(EquipmentPtr equipment);

private:
    void OnItemClicked();

    Ref<EquipmentItemView> _itemView;
    EquipmentPtr _attachedEquipment;
};

/// A cell for an item that is merged into the base. While it is empty it hints at the item that it expects.
class WorkbenchAddCell final : public WorkbenchEquipmentCell {
public:
    WorkbenchAddCell(EquipmentItemView& itemView, WorkbenchEquipmentCell& baseCell, CanvasGroup& viewCanvasGroup)
        : WorkbenchEquipmentCell(itemView), _baseCell(baseCell), _viewCanvasGroup(viewCanvasGroup) {}

    void SetEquipment(EquipmentPtr equipment) override;
    void Clear() override;

private:
    void OnCreate() override;
    void OnBaseSettedUp();
    void SetFaded(bool isFaded);

    Ref<WorkbenchEquipmentCell> _baseCell;
    Ref<CanvasGroup> _viewCanvasGroup;
};

/// A place on a workbench for an amount of a resource. Tapping it hides it.
class WorkbenchCountableItemCell final : public Component {
public:
    explicit WorkbenchCountableItemCell(CountableItemView& countableItem) : _countableItem(countableItem) {}

    Event<> BecameEmpty;
    Event<> SettedUp;

    void SetView(const CountableItemConfig& countable, float displayingAmount);
    void Clear();

private:
    void OnCreate() override;

    Ref<CountableItemView> _countableItem;
};

/// Grows a cell's view in, or shrinks it away.
void ScaleCellView(const Component& view, float scale);

}  // namespace ui
