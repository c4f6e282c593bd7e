/*
 * Creates a dialog inactive, gives it its arguments, subscribes to it and only then shows it. The
 * shown and hidden handlers keep the list of active dialogs and pass the changes on as events. A
 * failure on the way is logged in Open and goes no further.
 */
#include "kit/dialog/DialogService.h"

#include "engine/scene/Scenes.h"
#include "kit/dialog/DialogView.h"

namespace kit {

DialogService::DialogService(DialogsServiceConfig config, SceneObject& rectForDialogs)
    : _config(std::move(config)), _dialogsParent(rectForDialogs) {}

std::span<const Ref<DialogView>> DialogService::ActiveDialogs() const {
    // A Ref whose object is gone compares equal to an empty one, so this drops destroyed dialogs;
    // the list is mutable because that happens in a const getter.
    std::erase(_activeDialogs, Ref<DialogView>());
    return _activeDialogs;
}

void DialogService::Open(std::string_view dialogName, std::any args, SourceContext context) {
    Ref<DialogView> dialog;
    try {
        dialog = Create(dialogName, context);
        dialog->SetArgs(std::move(args));
        ShowDialog(*dialog);
    } catch (...) {
        Log::Exception(std::current_exception());
        // Left there unseen, it would catch every tap.
        if (dialog && !dialog->IsVisible()) dialog->Object().Destroy();
    }
}

DialogView& DialogService::Create(std::string_view dialogName, SourceContext context) const {
    const Template source = _config.DefaultResources + std::string(dialogName);
    if (!source.IsDefined()) {
        throw std::logic_error(
            "You try to instantiate dialog that has no instance or contains name not equal to its type");
    }
    Scenes& scenes = World::Get<Scenes>();
    Container& container =
        context == SourceContext::SCENE_CONTEXT ? scenes.SceneContainer() : scenes.ApplicationContainer();
    // Made inactive so that the arguments and the parent are in place before ShowDialog activates
    // it.
    return container.InstantiateInactive(source, _dialogsParent.Get()).Require<DialogView>();
}

void DialogService::ShowDialog(DialogView& dialog) {
    // Subscribed before Show, which raises the shown event during the call.
    dialog.AddShownHandler(this, &DialogService::OnDialogShown).AddHiddenHandler(this, &DialogService::OnDialogHidden);
    dialog.SetParent(*_dialogsParent);
    dialog.Object().SetActive(true);
    dialog.Show();
}

void DialogService::OnDialogShown(DialogView& dialog) {
    _activeDialogs.emplace_back(dialog);
    OnCountChanged.Raise(static_cast<int>(ActiveDialogs().size()));
    DialogShown.Raise(dialog.Name());
}

void DialogService::OnDialogHidden(DialogView& dialog) {
    // The count is announced only if the dialog was listed, but DialogHide is raised either way.
    if (std::erase(_activeDialogs, Ref(dialog)) > 0) OnCountChanged.Raise(static_cast<int>(ActiveDialogs().size()));
    DialogHide.Raise(dialog.Name());
}

}  // namespace kit
