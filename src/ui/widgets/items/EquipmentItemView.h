/*
 * Gives derived views a card, its attached item and a click event that carries the view itself.
 * SetView attaches and draws an item, while Unsubscribe detaches from its events. An override of
 * these must call the base version to keep that working.
 */
#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/items/EquipmentCard.h"
#include "ui/widgets/items/IItemView.h"

namespace ui {

/// An equipment item as a card that can be tapped. It follows its item until it is disabled.
class EquipmentItemView : public Component, public IItemView {
public:
    struct Settings {
        Ref<Button> SelectButton;
        EquipmentCard Card;
    };
    explicit EquipmentItemView(Settings settings) : _view(std::move(settings)) {}

    Event<EquipmentItemView&> Clicked;

    /// Null until an item is set.
    const EquipmentPtr& AttachedEquipment() const { return _attachedEquipment; }
    const EquipmentPtr& GetData() const { return _attachedEquipment; }
    Button& SelectButton() const { return *_view.SelectButton; }

    virtual void SetView(EquipmentPtr equipment);
    // Draws only; the attached item and its subscriptions stay as they are.
    void UpdateView(const Equipment& equipment) { _view.Card.Show(equipment); }
    // Lasts until the next UpdateView, which writes the item's own level again.
    void SetLevelText(std::string text) { _view.Card.LevelText->SetText(std::move(text)); }

    // Grows from the current scale, such as the 0 that AnimateDisappearing ends at.
    Tween AnimateAppearing() { return ScaleBackground(1); }
    Tween AnimateDisappearing() { return ScaleBackground(0); }
    void InvokeClicked() { Clicked.Raise(*this); }

protected:
    const EquipmentCard& Card() const { return _view.Card; }

    // Runs on each SetView and on disabling, so it must cope with having no item.
    virtual void Unsubscribe();
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween ScaleBackground(float scale);

    Settings _view;
    EquipmentPtr _attachedEquipment;
};

}  // namespace ui
