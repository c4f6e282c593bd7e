#pragma once

#include "engine/core/World.h"
#include "kit/ads/IConsentSource.h"

namespace services {

enum class GdprState { WAITING_TO_ACCEPT, ACCEPTED, DECLINED };

/// The player's answer, in the preferences.
class StoredConsent final : public System, public IConsentSource {
public:
    static StoredConsent& Get() { return World::Get<StoredConsent>(); }

    /// A stored value that is no answer reads as none, so the player is asked again.
    GdprState State() const;
    /// Writes it to disk at once.
    void SetState(GdprState state);
    bool IsGranted() const override { return State() == GdprState::ACCEPTED; }
};

}  // namespace services
