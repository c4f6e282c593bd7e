#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/World.h"

namespace engine {

NAMED_ENUM(HapticPattern, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact, None);

/// The phone that the game runs on. The application fills it in and carries out the requests.
class Device : public System {
public:
    static Device& Get() { return World::Get<Device>(); }

    void Vibrate(HapticPattern pattern) {
        if (AreHapticsActive && pattern != HapticPattern::None) Vibrated.Raise(pattern);
    }

    /// Opens the page in the system's browser.
    void OpenUrl(const std::string& url) { UrlOpened.Raise(url); }

    int SystemMemoryMb = 4096;
    /// Such as "en" or "ru".
    std::string SystemLanguage = "en";
    bool AreHapticsActive = true;

    Event<HapticPattern> Vibrated;
    Event<const std::string&> UrlOpened;
};

}  // namespace engine
