#pragma once

#include "playtest/autoplay/Eyes.h"

namespace playtest {

/// Chooses where to drive: it imagines the next second in every direction and takes the best of them.
class Steering {
public:
    /// The seconds between two decisions, which is about a person's reaction.
    static constexpr float Interval = 0.25f;

    /// The direction on the ground; its length is the throttle.
    Vec2 Decide(const ControlledCar& car);

private:
    /// Where the car would like to be: at that distance from a point.
    struct Goal {
        Vec2 Point{0};
        float Nearest = 0;
        float Farthest = 0;
        float Weight = 0;
    };

    Goal ChooseGoal(const Sight& sight, Vec2 position);
    float Rate(const ControlledCar& car, Vec2 choice, const Sight& sight, const Goal& goal) const;
    std::optional<Vec2> TryWriggleFree(Vec2 position);

    Eyes _eyes;
    Vec2 _choice{0};
    /// Trails behind the car, which so comes back to what its kills have dropped.
    std::optional<Vec2> _haunt;
    Vec2 _lastProgress{0};
    int _stuckDecisions = 0;
};

}  // namespace playtest
