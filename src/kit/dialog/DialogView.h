#pragma once

#include <any>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "kit/dialog/DialogArgs.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace kit {

class DialogView;

/// Takes the arguments that something is opened with.
class IReceiveArgs {
public:
    virtual ~IReceiveArgs() = default;
    virtual void SetArgs(std::any args) = 0;
};

/// What every dialog has: whether it is up, and who wants to hear when that changes.
class Dialog : public Component {
public:
    bool IsVisible() const { return _visible; }

    template <class Owner, class Handler>
    Dialog& AddShownHandler(Owner* owner, Handler handler) {
        _onDialogShown.Subscribe(owner, std::move(handler));
        return *this;
    }

    template <class Owner, class Handler>
    Dialog& AddHiddenHandler(Owner* owner, Handler handler) {
        _onDialogHidden.Subscribe(owner, std::move(handler));
        return *this;
    }

    Dialog& RemoveShownHandler(const Tracked* owner);
    Dialog& RemoveHiddenHandler(const Tracked* owner);

private:
    friend class DialogView;

    Dialog() = default;
    void NotifyListeners();

    bool _visible = false;
    Event<DialogView&> _onDialogShown;
    Event<DialogView&> _onDialogHidden;
};

/// Base of every dialog, on the root of the template "Dialogs/<class name>". An instance is shown once: it is
/// injected, given its arguments and created, then shown; hiding destroys it. Overrides call these versions.
class DialogView : public Dialog, public IReceiveArgs {
public:
    struct Settings {
        /// A click on it calls Hide.
        Ref<Button> CloseButton;
        /// Appears at once instead of fading in.
        bool IgnoreAnimation = false;
    };
    explicit DialogView(const Settings& settings) : _view(settings) {}

    /// The name that it was opened by.
    const std::string& Name() const { return Object().Name(); }

    void SetArgs(std::any args) override { _dialogArgs = std::move(args); }
    virtual void Show();
    /// Destroys the dialog on the spot, with its subscriptions and tasks: an override calls it last.
    virtual void Hide();
    void SetParent(SceneObject& parent);

    /// Null, with an error in the log, when it was opened without arguments; throws for arguments of another type.
    template <std::derived_from<DialogArgs> TArgs>
    const TArgs* GetArgs() const {
        if (_dialogArgs.has_value()) return &std::any_cast<const TArgs&>(_dialogArgs);
        Log::Error("Trying to receive {} - NULL args", FullTypeName(typeid(TArgs)));
        return nullptr;
    }

protected:
    Button& CloseButton() const { return *_view.CloseButton; }

private:
    void OnAttach() final;

    Settings _view;
    Ref<CanvasGroup> _canvasGroup;
    std::any _dialogArgs;
    bool _isHiding = false;
};

}  // namespace kit
