#pragma once

#include "engine/scene/Component.h"

namespace gameplay {

class PlayerControls;

/// The ground of one run, which knows where things may appear on it.
class Location : public Component {
public:
    /// Called once, before the player is made.
    virtual void Initialize() {}
    virtual Vec3 GetPlayerInitialPoint() = 0;
    /// Where an enemy that is wanted at `to` may appear.
    virtual Vec3 GetClosestSpawnPoint(const Vec3& to) = 0;
    virtual Vec3 GetClosestBossSpawnPoint(const Vec3& to) = 0;
    virtual Vec3 GetRandomSpawnPoint() = 0;

    /// Empty until the player is made.
    const Ref<PlayerControls>& GetPlayerControls() const { return _playerControls; }
    void SetPlayerControls(Ref<PlayerControls> playerControls) { _playerControls = playerControls; }

private:
    Ref<PlayerControls> _playerControls;
};

}  // namespace gameplay
