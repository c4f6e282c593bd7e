#pragma once

#include "engine/scene/Component.h"
#include "services/consent/StoredConsent.h"

namespace services {

class GdprView;

/// Asks the player for consent.
class IGdprService : public Tracked {
public:
    Event<> Accepted;
    Event<> Declined;

    /// Raises Accepted at once when an acceptance is stored. Without `remember` an acceptance is not stored.
    virtual void ShowGdpr(bool remember) = 0;
};

/// Asks with the consent popup, under a screen element.
class GdprService final : public IGdprService {
public:
    explicit GdprService(SceneObject& dialogsParent) : _dialogsParent(dialogsParent) {}

    void ShowGdpr(bool remember) override;
    GdprState GetGdprState() const { return StoredConsent::Get().State(); }

private:
    void OpenGdpr();
    void CloseGdpr();
    void OnAccepted();
    void OnDeclined();

    Ref<SceneObject> _dialogsParent;
    Ref<GdprView> _gdprInstance;
    bool _rememberChoose = true;
};

}  // namespace services
