#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/effects/OverLife.h"

#include <string>

namespace engine {

/// A number that each particle draws for itself: `{1, 2}`, or just `1.5f`.
struct Spread {
    Spread(float value = 0) : Min(value), Max(value) {}
    Spread(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// Where particles are born and which way they leave, in the axes of the system's object.
enum class EmitterShape {
    /// Within Radius, outwards.
    Sphere,
    /// The upper half of the sphere.
    Dome,
    /// Within Radius of the axis, up to Angle away from Direction.
    Cone,
    /// Within Radius on the level plane, outwards.
    Disc,
    /// At Radius on the level plane, outwards.
    Circle,
    /// Within a box of BoxSize, up to Angle away from Direction.
    Box
};

enum class ParticleFacing {
    Camera,
    /// The picture's top points the way the particle flies.
    Velocity,
    /// Lies level, under all effects in the air.
    Ground
};

/// One kind of particle within an effect. Lengths and speeds grow with the scale of the system's object.
struct Emitter {
    /// A picture of assets/sprites/fx.
    std::string Picture = "fx/glow";
    /// When set, each particle is a lit, tumbling copy of this mesh instead of a picture.
    MeshPtr Mesh;
    ParticleFacing Facing = ParticleFacing::Camera;
    /// 0 covers what is behind it, 1 only adds light. On bright ground, colours read best below 0.6.
    float Glow = 0;

    /// Particles born at once, Delay seconds into each cycle of the system.
    int Burst = 0;
    float Delay = 0;
    /// Particles born per second, and per unit that the object travels.
    float Rate = 0;
    float RatePerDistance = 0;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    /// In degrees.
    float Angle = 0;
    Vec3 Direction{0, 1, 0};
    Vec3 BoxSize{1, 1, 1};
    Vec3 Offset;
    /// Whether living particles move with the object instead of staying behind in the world.
    bool IsLocal = false;

    Spread Lifetime = 1;
    /// A negative one draws particles inwards.
    Spread Speed = 0;
    /// Downward acceleration; a negative one lifts.
    float Gravity = 0;
    /// How fast speed is lost, per second: a particle gets Speed / Drag far.
    float Drag = 0;

    /// The picture's width.
    Spread Size = 1;
    OverLife<float> SizeOverLife{1};
    /// The picture's height over its width.
    float Aspect = 1;
    /// Seconds of flight that are added to the length of a particle facing its velocity.
    float Stretch = 0;
    /// In degrees, and degrees per second.
    Spread Rotation = 0;
    Spread Spin = 0;
    OverLife<Color> ColorOverLife{Colors::White};
    /// Multiplies the colours' alpha.
    OverLife<float> Opacity{1, 1, 0};

    /// A copy with something changed: `emitters::Smoke(...).With([](Emitter& e) { e.Delay = 0.1f; })`.
    template <class Change>
    Emitter With(Change change) const {
        Emitter copy = *this;
        change(copy);
        return copy;
    }
    /// A copy that emits steadily instead of in a burst.
    Emitter PerSecond(float rate) const;
    /// A copy that emits along the object's way instead of in a burst.
    Emitter PerDistance(float rate) const;
    /// A copy that starts that much higher.
    Emitter Raised(float height) const;
    /// A copy that bursts that much later.
    Emitter Delayed(float seconds) const;
};

}  // namespace engine
