#pragma once

#include "gameplay/player/area/DefaultAoeAbility.h"

namespace gameplay {

/// A pulse with a visible field, 1 across in its template, that slows whoever it hits for the rest of their life.
class ForceField final : public DefaultAoeAbility {
public:
    using DefaultAoeAbility::DefaultAoeAbility;

    void UpdateProperties() override;

private:
    void PreDamageAction(Enemy& enemy) override;

    void UpdateRadius() { Object().SetLocalScale(2 * _radius); }

    float _enemiesSpeedDebuff = 1;
};

}  // namespace gameplay
