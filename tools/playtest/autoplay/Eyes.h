#pragma once

#include <unordered_map>

#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace gameplay {
class ControlledCar;
}

namespace playtest {

using namespace app;

/// Something on the ground plane that keeps its velocity for a while.
struct Moving {
    Vec2 Position{0};
    Vec2 Velocity{0};

    Vec2 After(float seconds) const { return Position + Velocity * seconds; }
};

/// A place that hurts: everything within `Radius` of the line between two points, which may be the same.
struct Danger {
    Moving From;
    Moving To;
    float Radius = 0;
    /// A soldier is 1.
    float Weight = 0;
};

struct Prize {
    Vec2 Position{0};
    /// The smallest crystal is 1.
    float Worth = 0;
};

/// What one glance at the screen tells.
struct Sight {
    std::vector<Danger> Dangers;
    std::vector<Prize> Prizes;
    std::optional<Vec2> Boss;
    /// Where the arrow to a waiting boss leads.
    std::optional<Vec2> Arena;
};

/// Sees a run as its player does: only what is on the screen, and speeds only by comparing two glances.
class Eyes {
public:
    Sight Glance(const ControlledCar& car);
    /// Whether the last glance showed something solid in the way of a car between the two points.
    bool IsBlocked(Vec2 from, Vec2 to) const;

private:
    using Positions = std::unordered_map<const SceneObject*, Vec2>;

    bool Sees(const Vec3& point, float radius) const;
    Moving Follow(const SceneObject& object, const Vec3& point);
    void SeeBodies(const ControlledCar& car, Sight& sight);
    void SeeMarks(Sight& sight);

    std::optional<Frustum> _view;
    Positions _seen;
    Positions _seenBefore;
    double _glanceTime = 0;
    float _sinceGlance = 0;
};

}  // namespace playtest
