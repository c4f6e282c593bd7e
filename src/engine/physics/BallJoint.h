#pragma once

#include "engine/physics/Rigidbody.h"

namespace engine {

/// Pins a point of its object's Rigidbody to a point of another, leaving both free to turn: one link of a chain.
/// Joined bodies still collide, unless their layers or an ignored pair say otherwise.
class BallJoint final : public Component {
public:
    struct Settings {
        Ref<Rigidbody> Connected;
        /// In the space of this object.
        Vec3 Anchor{0};
        /// In the space of the connected body's object.
        Vec3 ConnectedAnchor{0};
    };
    explicit BallJoint(const Settings& settings) : _settings(settings) {}

private:
    friend class physics::PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
};

}  // namespace engine
