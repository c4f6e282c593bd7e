/*
 * Carries a dialog through its single life: attached transparent, shown with or without a fade,
 * then hidden and destroyed. Show and Hide set the visible flag first and notify afterwards, since
 * the flag selects which listeners hear of it.
 */
#include "kit/dialog/DialogView.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Groups.h"

namespace kit {

constexpr float FadeInDuration = 0.3f;

Dialog& Dialog::RemoveShownHandler(const Tracked* owner) {
    _onDialogShown.Unsubscribe(owner);
    return *this;
}

Dialog& Dialog::RemoveHiddenHandler(const Tracked* owner) {
    _onDialogHidden.Unsubscribe(owner);
    return *this;
}

// The cast relies on Dialog's private constructor, which only its friend DialogView can use.
void Dialog::NotifyListeners() {
    (_visible ? _onDialogShown : _onDialogHidden).Raise(static_cast<DialogView&>(*this));
}

void DialogView::Show() {
    if (_visible || Object().IsDestroyed()) return;
    _visible = true;
    Object().SetActive(true);
    if (_view.IgnoreAnimation) {
        _canvasGroup->SetAlpha(1);
    } else {
        Tweens::Fade(*_canvasGroup, 1, FadeInDuration);
    }
    NotifyListeners();
}

// _isHiding is never reset, so a second call does nothing. A dialog that was never shown still
// notifies its hidden handlers.
void DialogView::Hide() {
    // A listener may well hide the dialog again.
    if (Object().IsDestroyed() || std::exchange(_isHiding, true)) return;
    _visible = false;
    NotifyListeners();
    // Destroyed last, so listeners can still read the dialog's name.
    Object().Destroy();
}

void DialogView::SetParent(SceneObject& parent) {
    if (Object().Parent() != &parent) Object().SetParent(&parent, false);
    RectOf(*this).SetAnchoredPosition(Vec2(0));
    Object().SetLocalScale(1);
    Object().SetLocalRotation(NoRotation);
}

void DialogView::OnAttach() {
    if (!Object().Get<RectTransform>()) Object().Add<RectTransform>(Placement::Stretched());
    _canvasGroup = Object().Get<CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = Object().Add<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    if (_view.CloseButton) _view.CloseButton->Clicked.Subscribe(this, &DialogView::Hide);
}

}  // namespace kit
