#pragma once

#include "engine/data/Resources.h"

namespace kit {

/// Room for a game's own kit-wide settings; this game has none.
struct CoreConfig {};

namespace CoreConfigProvider {

/// Null when the game has no such settings.
inline const CoreConfig* GetConfig() {
    return Resources::Find<CoreConfig>("Assets/Resources/Morvanth");
}

}  // namespace CoreConfigProvider

/// The switch of a service that is turned on and off from code.
class CoreServiceConfig {
public:
    bool IsEnabled() const { return _isEnabled; }
    void Enable() { _isEnabled = true; }
    void Disable() { _isEnabled = false; }

private:
    bool _isEnabled = false;
};

}  // namespace kit
