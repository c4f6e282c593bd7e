#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/movement/IMovementController.h"

namespace gameplay {

/// Walks an upright rigid body over the ground. On the ground it stops unless asked to move; in the air it only falls.
class SimpleCharController final : public Component, public IMovementController {
public:
    struct Settings {
        /// How far below its feet the ground may be.
        float GroundCheckDistance = 0.2f;
        Ref<engine::Rigidbody> Rigidbody;
        Ref<CapsuleCollider> Collider;
        LayerMask GroundLayerMask;
    };
    explicit SimpleCharController(Settings settings) : _settings(std::move(settings)) {}

    void Move(const Vec3& velocity, bool lookForward) override;
    void Look(const Vec3& direction) override;
    /// Applies the vector as a force for one physics step, and leaves the body to physics for a second.
    void Push(const Vec3& velocity);
    bool IsGrounded() const { return _isGrounded; }
    void SetPaused(bool isPaused);

    Event<bool> GroundedChanged;

private:
    static constexpr double PushSeconds = 1;

    void OnDisable() override;
    void OnFixedUpdate() override;

    void DetectGround();
    void DropServedRequests();

    Settings _settings;
    Vec3 _requiredVelocity{0};
    std::optional<Vec3> _requiredForward;
    /// The frame whose physics steps have taken up the requests.
    std::optional<uint64_t> _servedInFrame;
    double _pushedUntil = 0;
    bool _isGrounded = false;
    bool _isPaused = false;
};

}  // namespace gameplay
