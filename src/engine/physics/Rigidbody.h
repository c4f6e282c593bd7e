#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Collider;

namespace physics {
class Body;
class PhysicsWorld;
}  // namespace physics

enum class ForceMode {
    /// Acts during the next step and is divided by the mass.
    Force,
    /// Acts during the next step, whatever the mass.
    Acceleration,
    /// Acts at once and is divided by the mass.
    Impulse,
    /// Acts at once, whatever the mass.
    VelocityChange,
};

/// Lets physics move its object, together with the colliders on and under it. During a physics step the object stands
/// where the body is; in the rest of the frame it is shown between the last two steps. Moving the object teleports the
/// body, so keep a dynamic one out from under a moving parent. A kinematic body only follows its object.
class Rigidbody final : public Component, private IPlacementWatcher {
public:
    struct Settings {
        float Mass = 1;
        bool IsKinematic = false;
        bool UsesGravity = true;
        float Drag = 0;
        float AngularDrag = 0.05f;
        /// Contacts and joints never turn it; game code still may.
        bool FreezeRotation = false;
    };
    explicit Rigidbody(const Settings& settings);
    ~Rigidbody() override;

    float Mass() const;
    /// Zero while it is kinematic or put to sleep. Switching the body off stops it.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// Radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Turns the body as that torque does in one physics step.
    void AddTorque(const Vec3& torque);

    bool UsesGravity() const;
    void SetUsesGravity(bool usesGravity);
    bool IsKinematic() const { return _isKinematic; }
    /// Making it kinematic stops it.
    void SetKinematic(bool isKinematic);

    /// Holds the body where it is, whatever runs into it, until WakeUp or until it is given a velocity or a force.
    void Sleep();
    /// Lets it go on with the velocity that it had.
    void WakeUp();
    /// Also true for a body that came to rest by itself.
    bool IsSleeping() const;

private:
    friend class Collider;
    friend class physics::PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPlacementChanged() override;

    void RefreshMode();
    void Stop();
    /// Takes over what game code did to the object's placement since it was last shown.
    void AdoptPlacement();
    void BeginStep();
    void EndStep();
    void MeasureMass();
    /// 0 shows the pose before the last step, 1 the present one.
    void Show(float stepFraction);

    std::unique_ptr<physics::Body> _body;
    std::vector<Collider*> _colliders;
    Vec3 _previousPosition{0};
    Quat _previousRotation = NoRotation;
    Vec3 _shownPosition{0};
    Quat _shownRotation = NoRotation;
    size_t _worldIndex = 0;
    bool _isKinematic;
    bool _isShowing = false;
    bool _wasMoved = false;
    bool _isMassStale = true;
    /// A query read the colliders while the object was being shown between two steps.
    bool _areCollidersAdrift = false;
};

}  // namespace engine
