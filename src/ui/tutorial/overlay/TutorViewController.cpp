/*
 * Queues requests and hands them one by one to the view of the character each names. When a view
 * raises `Showed`, the next request is tried at once, and the view is hidden only if none starts.
 * Requests are held by address, which is also how they are told apart.
 */
#include "ui/tutorial/overlay/TutorViewController.h"

#include "engine/di/Container.h"

namespace ui {

void TutorViewController::Inject(Container& container) {
    _dialogService = container.Resolve<IDialogService>();
    Object().KeepAcrossScenes();
}

void TutorViewController::SetViewDisplayRequest(const Request& request) {
    _characterDisplayRequests.push_back(&request);
    TryExecuteRequest();
}

void TutorViewController::ForceHideCurrentView() {
    if (IsCharacterShown()) _displayedCharacterView->ForceHide();
}

void TutorViewController::Withdraw(const Request& request) {
    // Taken out of the queue first, because ending the display starts the next request straight
    // away.
    std::erase(_characterDisplayRequests, &request);
    if (IsDisplaying(request)) ForceHideCurrentView();
}

void TutorViewController::OnLateUpdate() {
    const bool isVisible = !IsCharacterShown() || !MustStandBack(*_currentlyDisplayedRequest);
    // The display is not ended, only made transparent and deaf to taps, so it reappears where it
    // stands once the dialog is gone.
    _settings.Group->SetAlpha(isVisible ? 1 : 0);
    _settings.Group->SetBlocksRaycasts(isVisible);
}

bool TutorViewController::MustStandBack(const Request& request) const {
    return !request.CanShowAbovePopUps && _dialogService->HasActiveDialog();
}

bool TutorViewController::TryExecuteRequest() {
    if (IsCharacterShown() || _characterDisplayRequests.empty()) return false;
    const Request& request = *_characterDisplayRequests.front();
    // Only the front is considered, so a request that must stand back also holds up those behind
    // it.
    if (MustStandBack(request)) return false;
    _characterDisplayRequests.pop_front();

    CharacterView& view = GetCharacter(request.CharacterId);
    if (_displayedCharacterView && _displayedCharacterView.Get() != &view) _displayedCharacterView->Hide();
    _displayedCharacterView = view;
    // Set before `Show`, so that a request arriving during it is queued and does not start a
    // second display.
    _currentlyDisplayedRequest = &request;
    view.Show(request, *_settings.BlackoutController, *_settings.Pointer);
    return true;
}

CharacterView& TutorViewController::GetCharacter(CharacterId id) {
    Ref<CharacterView>& view = _charactersPool[id];
    // A view is built on first use and then kept, so `Showed` is subscribed to once for each one
    // built.
    if (!view) {
        const auto source = _settings.CharacterTemplates.find(id);
        if (source == _settings.CharacterTemplates.end()) throw std::out_of_range("No picture of " + EnumName(id));
        view = source->second.Build(&*_settings.CharacterPosition).Require<CharacterView>();
        view->Showed.Subscribe(this, &TutorViewController::OnCharacterShowed);
    }
    return *view;
}

void TutorViewController::OnCharacterShowed() {
    // Must be cleared first, as `TryExecuteRequest` refuses while a request counts as displayed.
    _currentlyDisplayedRequest = nullptr;
    if (!TryExecuteRequest()) _displayedCharacterView->Hide();
}

}  // namespace ui
