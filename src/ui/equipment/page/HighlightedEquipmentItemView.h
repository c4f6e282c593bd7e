#pragma once

#include "engine/canvas/graphics/Groups.h"
#include "kit/dialog/IDialogService.h"
#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

/// The pop-up over a tapped item, with a button to equip it or take it off and one for its details.
class HighlightedEquipmentItemView final : public Component {
public:
    static constexpr auto ApplyEquipmentLocTerm = "Equipment_btn_Take";
    static constexpr auto TakeoffEquipmentLocTerm = "Equipment_btn_TakeOff";

    struct Settings {
        Ref<engine::CanvasGroup> CanvasGroup;
        Ref<Button> ActionButton;
        Ref<Button> InfoButton;
        Ref<Text> ActionButtonLocalize;
        EquipmentCard Card;
    };
    explicit HighlightedEquipmentItemView(Settings settings);

    Event<> OnShowed;
    Event<> ActionButtonClicked;
    Event<> InfoButtonClicked;

    /// While false it stays as it is, whatever is asked.
    bool CanHide = true;

    bool IsShown() const { return Object().IsActiveSelf(); }
    Ref<EquipmentItemView> TargetItem() const { return _targetItem; }
    /// The item that it shows; its card may be given another while it is up.
    const EquipmentPtr& TargetEquipment() const { return _targetEquipment; }
    Button& ActionButton() const { return *_settings.ActionButton; }
    Button& InfoButton() const { return *_settings.InfoButton; }

    bool IsActionBtnInteractable() const { return ActionButton().IsInteractable(); }
    void SetActionBtnInteractable(bool value) { ActionButton().SetInteractable(value); }
    bool IsInfoBtnInteractable() const { return InfoButton().IsInteractable(); }
    void SetInfoBtnInteractable(bool value) { InfoButton().SetInteractable(value); }

    void SetupView(EquipmentItemView& target);
    void Hide();
    void ForceHide();

private:
    void Inject(Container& container) override;
    void OnLateUpdate() override;

    void OnApplyClicked();
    void OnInfoClicked();
    void MoveToTarget();
    Task HideOnTouch();
    SceneObject& StopAnimations();

    Settings _settings;
    Ref<IDialogService> _dialogService;
    Ref<EquipmentItemView> _targetItem;
    EquipmentPtr _targetEquipment;
};

}  // namespace ui
