/*
 * Keeps the player's answer as an integer in the preferences.
 */
#include "services/consent/StoredConsent.h"

#include "engine/platform/Preferences.h"

namespace services {

constexpr std::string_view StateKey = "GdprService.0.0.1";

GdprState StoredConsent::State() const {
    const auto stored = static_cast<GdprState>(Preferences::Get().GetInt(StateKey));
    // A stored 7, for example, reads as WAITING_TO_ACCEPT.
    return stored == GdprState::ACCEPTED || stored == GdprState::DECLINED ? stored : GdprState::WAITING_TO_ACCEPT;
}

void StoredConsent::SetState(GdprState state) {
    Preferences::Get().SetInt(StateKey, static_cast<int>(state));
    Preferences::Get().Save();
    // Raised after the write, so a listener that calls State() gets the new answer.
    Changed.Raise();
}

}  // namespace services
