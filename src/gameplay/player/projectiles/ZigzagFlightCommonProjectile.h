#pragma once

#include "gameplay/projectiles/CommonProjectile.h"

namespace gameplay {

/// An exploding projectile that weaves to one side of its straight path.
class ZigzagFlightCommonProjectile final : public CommonProjectile {
public:
    struct Settings {
        CommonProjectile::Settings Common;
        /// The way along the path over which it swings out, and again back.
        float ZigzagIterationDistance = 3;
        /// Sideways units for each unit of that way; positive is to the right.
        float XOffset = 0.5f;
    };
    explicit ZigzagFlightCommonProjectile(const Settings& settings)
        : CommonProjectile(settings.Common),
          _zigzagIterationDistance(settings.ZigzagIterationDistance),
          _xOffset(settings.XOffset) {}

private:
    void OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos, float normalizedFlightDuration) override;

    float _zigzagIterationDistance;
    float _xOffset;
    /// On the straight path.
    Vec3 _prevPos{0};
};

}  // namespace gameplay
