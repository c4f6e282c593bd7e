#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

namespace physics {
class PhysicsWorld;
struct Proxy;
struct Shape;
}  // namespace physics

/// What a solid collider feels like. A contact takes the lower friction and the higher bounciness of the two.
struct Surface {
    float Friction = 0.6f;
    float Bounciness = 0;
};

/// A shape that follows its object's placement, scale and layer. It belongs to the nearest Rigidbody on or above its
/// object; without one it is scenery, which costs nothing while it stands still.
class Collider : public Component, private IPlacementWatcher {
public:
    ~Collider() override;

    bool IsTrigger() const;
    void SetTrigger(bool isTrigger);
    /// In the object's own space.
    const Vec3& Centre() const { return _centre; }
    Vec3 WorldCentre() const { return Object().TransformPoint(_centre); }
    /// Half the size of the axis-aligned box around WorldCentre that encloses the shape.
    Vec3 WorldExtents() const;
    /// Null for scenery.
    Rigidbody* Body() const;
    /// One half of Physics::IgnoreCollision.
    void Ignore(const Collider& other);

protected:
    Collider(const Vec3& centre, bool isTrigger, Surface surface);

    virtual physics::Shape WorldShape() const = 0;
    /// Has the shape read again before the next step or query.
    void MarkStale();

private:
    friend class Rigidbody;
    friend class physics::PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    void OnPlacementChanged() final;

    void Refresh();
    void Place();
    void AttachTo(Rigidbody* body);

    Vec3 _centre;
    std::unique_ptr<physics::Proxy> _proxy;
    physics::PhysicsWorld* _world = nullptr;
    Rigidbody* _body = nullptr;
    bool _isStale = false;
};

/// A ball. It grows by the largest of its object's three scales.
class SphereCollider final : public Collider {
public:
    struct Settings {
        float Radius = 0.5f;
        Vec3 Centre{0};
        bool IsTrigger = false;
        Surface Material;
    };
    explicit SphereCollider(const Settings& settings);

    float Radius() const { return _radius; }

private:
    physics::Shape WorldShape() const override;

    float _radius;
};

/// A cylinder with round ends.
class CapsuleCollider final : public Collider {
public:
    struct Settings {
        float Radius = 0.5f;
        /// From tip to tip.
        float Height = 2;
        Vec3 Centre{0};
        /// One of the three in Axis.
        Vec3 Direction = Axis::Up;
        bool IsTrigger = false;
        Surface Material;
    };
    explicit CapsuleCollider(const Settings& settings);

    float Radius() const { return _radius; }
    float Height() const { return _height; }

private:
    physics::Shape WorldShape() const override;

    float _radius;
    float _height;
    Vec3 _direction;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    struct Settings {
        Vec3 Size{1};
        Vec3 Centre{0};
        bool IsTrigger = false;
        Surface Material;
    };
    explicit BoxCollider(const Settings& settings);

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    physics::Shape WorldShape() const override;

    Vec3 _size;
};

/// A wedge that fills half of its box, rising from the bottom edge at -z to the top edge at +z.
class RampCollider final : public Collider {
public:
    using Settings = BoxCollider::Settings;
    explicit RampCollider(const Settings& settings);

private:
    physics::Shape WorldShape() const override;

    Vec3 _size;
};

}  // namespace engine
