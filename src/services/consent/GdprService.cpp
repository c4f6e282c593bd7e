/*
 * Shows the consent popup unless an acceptance is stored, and turns the player's click into an
 * event. Either click closes the popup, then stores the answer if it is to be kept, then raises
 * the event, so listeners already read the new state.
 */
#include "services/consent/GdprService.h"

#include "engine/scene/Scenes.h"
#include "services/consent/GdprView.h"

namespace services {

void GdprService::ShowGdpr(bool remember) {
    // Set even while a popup is open, so the latest call decides whether that popup's acceptance
    // is kept.
    _rememberChoose = remember;
    if (!_dialogsParent->Get<RectTransform>()) {
        throw std::logic_error("GDPR parent can contains a RectTransform component, check it.");
    }
    if (GetGdprState() == GdprState::ACCEPTED) {
        Accepted.Raise();
    } else if (!_gdprInstance) {
        OpenGdpr();
    }
}

void GdprService::OpenGdpr() {
    Container& container = World::Get<Scenes>().SceneContainer();
    _gdprInstance = container.Instantiate<GdprView>(GdprView::TemplateName, _dialogsParent.Get());
    _gdprInstance->Gdpr().Accepted.Subscribe(this, &GdprService::OnAccepted);
    _gdprInstance->Gdpr().Decline.Subscribe(this, &GdprService::OnDeclined);
}

void GdprService::CloseGdpr() {
    _gdprInstance->Gdpr().ClearLinks();
    _gdprInstance->Object().Destroy();
}

void GdprService::OnAccepted() {
    CloseGdpr();
    if (_rememberChoose) StoredConsent::Get().SetState(GdprState::ACCEPTED);
    Accepted.Raise();
}

void GdprService::OnDeclined() {
    CloseGdpr();
    // Stored whatever `remember` was.
    StoredConsent::Get().SetState(GdprState::DECLINED);
    Declined.Raise();
}

}  // namespace services
