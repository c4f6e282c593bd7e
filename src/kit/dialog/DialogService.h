#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/dialog/DialogsServiceConfig.h"
#include "kit/dialog/IDialogService.h"

namespace kit {

/// Makes dialogs from their templates on the dialog canvas, and keeps the list of those that are up.
class DialogService final : public IDialogService {
public:
    DialogService(DialogsServiceConfig config, SceneObject& rectForDialogs);

    bool HasActiveDialog() const override { return !ActiveDialogs().empty(); }
    std::span<const Ref<DialogView>> ActiveDialogs() const override;

    Event<const std::string&> DialogHide;
    Event<int> OnCountChanged;

private:
    void Open(std::string_view dialogName, std::any args, SourceContext context) override;
    DialogView& Create(std::string_view dialogName, SourceContext context) const;
    void ShowDialog(DialogView& dialog);
    void OnDialogShown(DialogView& dialog);
    void OnDialogHidden(DialogView& dialog);

    DialogsServiceConfig _config;
    Ref<SceneObject> _dialogsParent;
    /// A dialog that was destroyed without hiding is dropped at the next look.
    mutable std::vector<Ref<DialogView>> _activeDialogs;
};

}  // namespace kit
