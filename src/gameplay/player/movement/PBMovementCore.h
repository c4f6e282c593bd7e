#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/math/EaseExtension.h"
#include "gameplay/Layers.h"
#include "gameplay/player/movement/IControlledMovement.h"
#include "model/entity/PropertyHandler.h"

namespace gameplay {

/// A car's arcade movement: a sliding capsule that follows the ground, turns toward its input at a limited rate, drifts
/// when it turns hard and slides along walls. It sits on the car's root, with the body and the capsule.
class PBMovementCore final : public PropertyHandler, public IControlledMovement {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::Movement;
        LayerMask GroundMask = Layers::Ground;
        float MaxMovementSpeed = 30;
        /// The largest change of speed per second.
        float AccelerationRate = 20;
        /// Degrees per second, at top speed.
        float RotationSpeed = 270;
        float MinSkidSpeed = 0;
        /// Degrees by which a full drift deflects the travel.
        float SkidMultiplier = 40;
        float GroundSensorsThreshold = 0.1f;
        float GroundSensorsDistance = 0.1f;
        float SlopeSensorsThreshold = 0.51f;
        float WallSensorsThreshold = 0.8f;
        float WallSensorsHeight = 0.5f;
        float MaxClimbableSlopeAngle = 53.6f;
        float GravityMultiplier = 6;
        float GravityMultiplierOnSlideChange = 3;
        float GravityMultiplierIfUnclimbableSlope = 30;
        bool LockOnSlope = false;
        Ref<Rigidbody> Body;
        Ref<CapsuleCollider> Collider;
    };
    explicit PBMovementCore(const Settings& settings) : PropertyHandler(settings.Id), _settings(settings) {}

    bool IsGrounded() const { return _isGrounded; }
    bool IsTouchingWall() const { return _wallNormal.has_value(); }
    bool IsPaused() const { return _isPaused; }
    Rigidbody& Body() const { return *_settings.Body; }
    Vec3 Position() const { return Object().Position(); }
    /// The direction of movement, which follows the slope or the flight.
    const Vec3& Forward() const { return _forward; }
    const Vec3& Down() const { return _down; }
    /// The degrees still to turn; positive to the right.
    float RelativeTargetRotationAngle() const { return _relativeRotationAngle; }
    Vec3 CurrentVelocity() const { return Body().Velocity(); }
    float CurrentSpeed() const { return _currentSpeed; }
    float MaxMotorSpeed() const { return _motorMaxSpeed; }

    /// The input's length is the throttle; straight up heads the car along the yaw `cameraAngle`.
    void SetInput(Vec2 inputAxis, float cameraAngle);
    void SetPaused(bool isPaused);
    /// Scales the driven velocity, but not a push.
    void SetSpeedMultiplier(float value) { _speedMultiplier = value; }
    /// Adds a velocity on the ground that eases out over the duration.
    void Push(const Vec3& velocity, float duration, EaseExtension::Type ease);
    /// Moves the car at exactly this velocity. With a time of 0 that lasts until RemoveForcedVelocity.
    void ForceSetVelocity(const Vec3& velocity, float forTime);
    void RemoveForcedVelocity(float forTime);
    /// These two turn only the visible body.
    void ForceSetDirection(const Quat& rotation);
    void RemoveForcedRotation();
    /// Loses speed by the other body's mass.
    void HandleCollision(const Rigidbody& with);
    void UpdateProperties() override;

    /// From -1 to 1; positive in a turn to the right.
    Event<float> Drifting;
    Event<bool> OnChangeGroundedValue;
    Event<> ForcedVelocity;

private:
    void OnEnable() override;
    void OnFixedUpdate() override;

    Vec3 SensorOrigin() const { return Position() + _settings.Collider->Centre(); }
    void CheckGrounded();
    /// It lies on something that the sensors miss, such as an edge or a crowd's heads, and must be able to drive off.
    bool IsPerched() const;
    void CheckWall();
    void CheckSlopeAndDirections();
    void OnFlight();
    void CalcSkidValue();
    void Move();
    void Rotate();
    void ApplyGravity();
    void ApplyForcedVelocity();
    Task EasePush(Vec3 velocity, float duration, EaseExtension::Type ease);
    Task EndForcedVelocity(float delay);

    Settings _settings;
    float _motorMaxSpeed = 10;
    float _collisionSlowdownMultiplier = 1;
    Vec2 _axisInput{0};
    float _cameraAngle = 0;
    bool _isPaused = false;

    bool _isGrounded = false;
    bool _isFlight = false;
    float _hoverHeight = 0;
    float _hoverTime = 0;
    std::optional<Vec3> _wallNormal;
    Vec3 _groundNormal{0};
    Vec3 _prevGroundNormal{0};
    Vec3 _forward{0};
    Vec3 _globalForward{0};
    Vec3 _down{0};

    float _currentSpeed = 0;
    float _relativeRotationAngle = 0;
    float _currentRotationAngle = 0;
    float _driftValue = 0;
    float _speedMultiplier = 1;
    std::optional<Vec3> _forcedVelocity;
    Vec3 _additionalVelocity{0};
};

}  // namespace gameplay
