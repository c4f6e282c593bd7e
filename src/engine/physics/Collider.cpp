/*
 * Keeps a Proxy in the PhysicsWorld in line with a collider's scene object. Changes to shape or
 * placement only mark the collider stale and queue it once. Refresh later finds its Rigidbody,
 * builds the world shape and places the proxy. While a body moves its own object, that route is
 * skipped and Rigidbody::EndStep calls Place directly.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

using physics::Shape;

float Largest(const Vec3& values) {
    return std::max({values.x, values.y, values.z});
}

// Takes the full size and passes on half extents. The absolute value copes with mirrored objects:
// size 2 at scale -3 gives 3.
Shape AngularShape(Shape::Kind kind, const Collider& collider, const Vec3& size) {
    const SceneObject& object = collider.Object();
    return Shape::Angular(kind, collider.WorldCentre(), glm::mat3_cast(object.Rotation()),
                          glm::abs(size * object.WorldScale()) / 2.f);
}

}  // namespace

Collider::Collider(const Vec3& centre, bool isTrigger, Surface surface)
    : _centre(centre), _proxy(std::make_unique<physics::Proxy>()) {
    static std::uint64_t lastId = 0;
    // Ids are not reused, so an entry in IgnoredIds cannot come to mean a later collider.
    _proxy->Id = ++lastId;
    _proxy->Owner = this;
    _proxy->IsTrigger = isTrigger;
    _proxy->Friction = surface.Friction;
    _proxy->Bounciness = surface.Bounciness;
}

// Defined here because the unique_ptr needs the complete Proxy, which the header only declares.
Collider::~Collider() = default;

bool Collider::IsTrigger() const {
    return _proxy->IsTrigger;
}

void Collider::SetTrigger(bool isTrigger) {
    // _world is null until the first OnEnable, and before that there is no entry to redo.
    if (std::exchange(_proxy->IsTrigger, isTrigger) == isTrigger || !_world) return;
    _world->Remove(*_proxy);
    MarkStale();
}

Vec3 Collider::WorldExtents() const {
    const physics::Extent extent = WorldShape().Enclose();
    return (extent.Max - extent.Min) / 2.f;
}

Rigidbody* Collider::Body() const {
    // _body is set by Refresh. Until then the parents are searched directly.
    return _body ? _body : Object().GetInParent<Rigidbody>();
}

void Collider::Ignore(const Collider& other) {
    _proxy->IgnoredIds.push_back(other._proxy->Id);
    MarkStale();
}

void Collider::MarkStale() {
    // The active check must come first. Setting the flag on an inactive collider without queueing
    // it would block every later request.
    if (IsActiveAndEnabled() && !std::exchange(_isStale, true)) _world->RefreshLater(*this);
}

void Collider::OnEnable() {
    _world = &World::Get<physics::PhysicsWorld>();
    Object().AddWatcher(*this);
    MarkStale();
}

void Collider::OnDisable() {
    Object().RemoveWatcher(*this);
    _world->Remove(*_proxy);
    AttachTo(nullptr);
}

void Collider::OnPlacementChanged() {
    // When the body shows its own movement, the shape must not be read from a pose between two
    // steps.
    if (!_body || !_body->_isShowing) MarkStale();
}

void Collider::Refresh() {
    // Cleared even if the collider was disabled while it waited, so that enabling it can queue it
    // again.
    _isStale = false;
    if (!IsActiveAndEnabled()) return;
    AttachTo(Object().GetInParent<Rigidbody>());
    Place();
    if (!_body) return;
    _body->_isMassStale = true;
    // The shape was read where the object is shown, which may differ from where the body is. The
    // flag has the next BeginStep mark the colliders stale again.
    _body->_areCollidersAdrift |= _body->_shownPosition != _body->_body->Current.Position;
}

void Collider::Place() {
    _world->Place(*_proxy, WorldShape(), Object().GetLayer());
}

// The body's list and the proxy's Carrier must change together, so all attaching and detaching
// goes through here.
void Collider::AttachTo(Rigidbody* body) {
    if (body == _body) return;
    if (_body) std::erase(_body->_colliders, this);
    _body = body;
    _proxy->Carrier = body ? body->_body.get() : nullptr;
    if (body) body->_colliders.push_back(this);
}

SphereCollider::SphereCollider(const Settings& settings)
    : Collider(settings.Centre, settings.IsTrigger, settings.Material), _radius(settings.Radius) {}

Shape SphereCollider::WorldShape() const {
    return Shape::Round(WorldCentre(), _radius * Largest(glm::abs(Object().WorldScale())));
}

CapsuleCollider::CapsuleCollider(const Settings& settings)
    : Collider(settings.Centre, settings.IsTrigger, settings.Material),
      _radius(settings.Radius),
      _height(settings.Height),
      _direction(settings.Direction) {}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // 1 - _direction blanks out the capsule's own axis, so only the scales across it widen the
    // radius.
    const float radius = _radius * Largest(scale * (1.f - _direction));
    // Height 2 and radius 0.5 leave a half segment of 0.5. A height below twice the radius leaves
    // 0, which is a ball.
    const float halfSegment = std::max(0.f, _height * glm::dot(scale, _direction) / 2 - radius);
    return Shape::Round(WorldCentre(), radius, Object().Rotation() * _direction * halfSegment);
}

BoxCollider::BoxCollider(const Settings& settings)
    : Collider(settings.Centre, settings.IsTrigger, settings.Material), _size(settings.Size) {}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    MarkStale();
}

Shape BoxCollider::WorldShape() const {
    return AngularShape(Shape::Kind::Box, *this, _size);
}

RampCollider::RampCollider(const Settings& settings)
    : Collider(settings.Centre, settings.IsTrigger, settings.Material), _size(settings.Size) {}

Shape RampCollider::WorldShape() const {
    return AngularShape(Shape::Kind::Ramp, *this, _size);
}

}  // namespace engine
