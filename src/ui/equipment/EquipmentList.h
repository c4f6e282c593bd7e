#pragma once

#include "engine/canvas/controls/RecyclingList.h"
#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

/// Equipment items as cards in a recycling list. The cards' buttons are numbered by their places.
class EquipmentList : public Tracked, public IListDataSource {
public:
    struct Settings {
        Ref<RecyclingList> ListView;
        /// Shown while there are no items.
        Ref<SceneObject> EmptyHint;
        /// What the buttons' names start with.
        std::string ButtonName = "item";
    };

    int GetItemCount() const final { return static_cast<int>(_items.size()); }
    void SetCell(SceneObject& cell, int index) final;

    RecyclingList& ListView() const { return *_settings.ListView; }
    const std::vector<EquipmentPtr>& Items() const { return _items; }

    /// Shows the items from the top.
    void Enable();
    /// Lists the items anew in the next frame, once for all the requests until then.
    void RefreshAsync();

protected:
    explicit EquipmentList(Settings settings) : _settings(std::move(settings)) {}

private:
    virtual std::vector<EquipmentPtr> CollectItems() const = 0;
    virtual void Fill(EquipmentItemView& card, const EquipmentPtr& item) = 0;
    virtual void OnAnyItemClicked(EquipmentItemView& card) = 0;

    void UpdateList();
    Task Refresh();

    Settings _settings;
    std::vector<EquipmentPtr> _items;
    TaskScope _refreshing;
};

}  // namespace ui
