/*
 * Ties a button's clicks to the pause dialog for as long as the component is enabled.
 */
#pragma once

#include "engine/canvas/controls/Button.h"
#include "kit/dialog/IDialogService.h"
#include "model/entity/Entity.h"

namespace ui {

/// Opens the pause dialog.
class PauseButtonHandler final : public Component {
public:
    explicit PauseButtonHandler(Button& button) : _button(button) {}

private:
    void Inject(Container& container) override;
    // Paired with OnDisable, so that a disabled handler ignores clicks and enabling it again does
    // not open the dialog twice.
    void OnEnable() override { _button->Clicked.Subscribe(this, &PauseButtonHandler::OpenDialog); }
    void OnDisable() override { _button->Clicked.Unsubscribe(this); }
    void OpenDialog();

    Ref<Button> _button;
    Ref<IDialogService> _dialogService;
    Ref<Entity> _player;
};

}  // namespace ui
