#pragma once

#include <any>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kit/dialog/DialogArgs.h"

namespace kit {

class DialogView;

/// Which container injects a dialog.
enum class SourceContext { SCENE_CONTEXT, PROJECT_CONTEXT };

/// Opens dialogs by the name of their class: "ExitDialog" is made from the template "Dialogs/ExitDialog".
/// The dialog is up when CallDialog returns; what goes wrong is logged and does not reach the caller.
class IDialogService : public Tracked {
public:
    /// Carries the dialog's name.
    Event<const std::string&> DialogShown;

    virtual bool HasActiveDialog() const = 0;
    /// The dialogs that are up, the topmost last.
    virtual std::span<const Ref<DialogView>> ActiveDialogs() const = 0;

    void CallDialog(std::string_view dialogName, SourceContext context = SourceContext::SCENE_CONTEXT) {
        Open(dialogName, {}, context);
    }

    template <std::derived_from<DialogArgs> TArgs>
    void CallDialog(std::string_view dialogName, TArgs args, SourceContext context = SourceContext::SCENE_CONTEXT) {
        Open(dialogName, std::move(args), context);
    }

private:
    virtual void Open(std::string_view dialogName, std::any args, SourceContext context) = 0;
};

}  // namespace kit
