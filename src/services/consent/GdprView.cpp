/*
 * Links the consent popup's buttons to web pages and to its two answer events, and animates the
 * popup's entrance.
 */
#include "services/consent/GdprView.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Device.h"

namespace services {

GDPR::GDPR(const Buttons& buttons, const GdprConstants& links) {
    // The lambda holds its own copy of the address, so it does not depend on `links` after
    // construction.
    buttons.UsingLink->Clicked.Subscribe(this, [url = links.TermsOfUseLink] { Device::Get().OpenUrl(url); });
    buttons.PrivacyLink->Clicked.Subscribe(this, [url = links.PrivacyPolicyLink] { Device::Get().OpenUrl(url); });
    buttons.Accept->Clicked.Subscribe(this, [this] { Accepted.Raise(); });
    buttons.Decline->Clicked.Subscribe(this, [this] { Decline.Raise(); });
}

void GDPR::ClearLinks() {
    Accepted.Clear();
    Decline.Clear();
}

void GdprView::OnCreate() {
    SceneObject& panel = _viewCanvasGroup->Object();
    // Starts invisible, overshoots to 1.1 after 0.1 seconds and settles at 1 after 0.2, just
    // before the fade ends.
    panel.SetLocalScale(0);
    _viewCanvasGroup->SetAlpha(0);
    Tweens::Fade(*_viewCanvasGroup, 1, 0.25f);
    Sequence(&panel).Append(Tweens::Scale(panel, 1.1f, 0.1f)).Append(Tweens::Scale(panel, 1, 0.1f));
}

}  // namespace services
