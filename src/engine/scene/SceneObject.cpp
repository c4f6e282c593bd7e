/*
 * Keeps the scene's tree and derives activity and world placement from it. Placement is lazy: a
 * change marks the object and its descendants, and the next read computes the marked ancestors
 * first and caches the result. Activity is spread at once: one walk updates the flags and collects
 * the affected components, and their callbacks follow. Tree links are raw pointers, since
 * SceneGraph owns the objects, and Siblings picks the list that holds an object.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

namespace {

/// An axis scaled to nothing has no inverse; `fallback` stands in for it.
Vec3 Unscale(const Vec3& value, const Vec3& scale, const Vec3& fallback) {
    Vec3 result = fallback;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-12f) result[axis] = value[axis] / scale[axis];
    }
    return result;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object =
        World::Get<SceneGraph>().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // A destroyed parent is ignored: the object becomes an active root on the default layer.
    if (parent && !parent->_isDestroyed) {
        object._parent = parent;
        object._layer = parent->_layer;
        object._isActive = parent->_isActive;
    }
    // Must follow the setting of the parent, by which Siblings chooses the list.
    object.Siblings().push_back(&object);
    return object;
}

SceneObject& SceneObject::AddChild(std::string name, const Vec3& localPosition) {
    SceneObject& child = Create(std::move(name), this);
    child.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::Destroy() {
    World::Get<SceneGraph>().Destroy({this});
}

void SceneObject::DestroyChildren() {
    // Passes a copy of _children, as the destruction erases from the original.
    World::Get<SceneGraph>().Destroy(_children);
}

void SceneObject::SetLayer(Layer layer) {
    _layer = layer;
    for (IPlacementWatcher* watcher : _watchers) watcher->OnPlacementChanged();
}

void SceneObject::SetLayerWithChildren(Layer layer) {
    SetLayer(layer);
    for (SceneObject* child : _children) child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The callbacks may change the hierarchy, so they run only after the walk.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // OnCreate runs for the whole group before the first OnEnable. Both calls check the state
    // anew, in case an earlier callback changed it, and a component destroyed meanwhile keeps its
    // memory until SceneGraph releases it.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isDestroyed && (!_parent || _parent->_isActive);
    // If this object's state stays the same, so does that of its descendants, and the walk can
    // stop. A child that is itself switched off stays off when its parent comes on.
    if (isActive == _isActive) return;
    _isActive = isActive;
    for (const auto& component : _components) affected.push_back(component.get());
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Get<SceneGraph>()._roots;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent && parent->_isDestroyed) parent = nullptr;
    if (_isDestroyed || parent == _parent) return;
    // IsUnder does not count the object itself, hence the separate test. A cycle would leave the
    // recursive walks without an end.
    if (parent && (parent == this || parent->IsUnder(*this))) {
        throw std::logic_error(fmt::format("'{}' cannot be placed under itself", _name));
    }

    // Read before relinking, because placement is computed through _parent. Reading also clears
    // the moved mark, without which MarkMoved below would return early and tell no watcher.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    if (keepWorldPlacement) {
        SetPositionAndRotation(position, rotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3. On an axis where the
        // parent's scale is 0, the local scale stays as it was.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale(), _localScale) : scale);
    }
    for (const auto& component : _components) component->OnParentChanged(keepWorldPlacement);
    // The new parent's activity may differ from the old one's.
    RefreshActivity();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

size_t SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<size_t>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (_isDestroyed) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this object: moving a to 1 in a, b, c gives b, a, c.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    // Stored as given, so it should have unit length: world rotations are inverted by their
    // conjugate, which is the inverse only then.
    _localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(const Vec3& position) {
    // On an axis where the parent's world scale is 0, the local coordinate becomes 0 whatever was
    // asked for.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // Normalized so that rounding errors do not build up when rotations are read, changed and set
    // again.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(const Vec3& point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Mat4 SceneObject::WorldMatrix() const {
    // Rotation() has to be called first: it refreshes _position and _scale, which the next line
    // reads directly.
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    return {Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0), Vec4(_position, 1)};
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    return Position() + Rotation() * (WorldScale() * local);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Undoes TransformPoint in reverse order: the offset, then the rotation, then the scale.
    return Unscale(glm::conjugate(Rotation()) * (world - Position()), WorldScale(), Vec3(0));
}

void SceneObject::ComputePlacement() const {
    // TransformPoint brings the parent up to date, so the next two lines can read its fields
    // directly. A parent at x = 10 with scale 2 and no rotation puts local x = 1 at 12.
    _position = _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
    _rotation = _parent ? _parent->_rotation * _localRotation : _localRotation;
    _scale = _parent ? _parent->_scale * _localScale : _localScale;
    _isMoved = false;
    // Counts computations, not moves: several moves between two reads raise it once.
    ++_placementVersion;
}

// The early return relies on computing a placement also computing those of the ancestors, so an
// unmarked object never has a marked ancestor. Watchers therefore hear only of the first move
// after a read, and a new object, which starts out marked, tells them nothing until it has been
// read.
void SceneObject::MarkMoved() {
    // The descendants of a marked object are marked already.
    if (std::exchange(_isMoved, true)) return;
    for (IPlacementWatcher* watcher : _watchers) watcher->OnPlacementChanged();
    for (SceneObject* child : _children) child->MarkMoved();
}

void SceneObject::Attach(std::unique_ptr<Component> component, size_t typeIndex) {
    Component& added = *_components.emplace_back(std::move(component));
    // Object() and As() depend on these two fields, so they are set before the first callback. On
    // an inactive object the last two calls below bring no callback; RefreshActivity makes up for
    // it when the object comes on.
    added._object = this;
    added._typeIndex = static_cast<uint32_t>(typeIndex);
    added.OnAttach();
    added.CreateIfDue();
    added.RefreshRunning();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", _name, TypeName(type)));
}

}  // namespace engine
