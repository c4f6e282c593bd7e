#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Layers.h"

namespace engine {

class Component;

/// Is told when an object's layer changes, and when its placement does for the first time since it was last read.
class IPlacementWatcher {
public:
    /// Called in the middle of the change: take note, and read the object later.
    virtual void OnPlacementChanged() = 0;

protected:
    ~IPlacementWatcher() = default;
};

/// A node of the scene: a named transform with components and children. The scene owns it; hold it by Ref.
/// Include Component.h to look up components.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    /// A new, active object, on its parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name, const Vec3& localPosition = {});

    /// Switches the object and its children off, tells their components and empties every reference to them.
    /// The memory stays until the end of the frame, so a component may destroy its own object and return.
    void Destroy();
    bool IsDestroyed() const { return _isDestroyed; }
    /// Lets this root object, with its children, outlive scene loads.
    void KeepAcrossScenes() { _isKept = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerWithChildren(Layer layer);

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Switched on, as are all its ancestors.
    bool IsActive() const { return _isActive; }

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    /// Null makes it a root of the scene.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// Copy this before a loop that moves or destroys the children.
    std::span<SceneObject* const> Children() const { return _children; }
    void DestroyChildren();
    bool IsUnder(const SceneObject& ancestor) const;
    /// The first descendant of that name, depth first; null when there is none.
    SceneObject* Find(std::string_view name) const;
    size_t SiblingIndex() const;
    /// An index past the end makes it the last child.
    void SetSiblingIndex(size_t index);

    // Placement

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Placed()._position; }
    Quat Rotation() const { return Placed()._rotation; }
    /// The product of the scales up the hierarchy.
    Vec3 WorldScale() const { return Placed()._scale; }
    Mat4 WorldMatrix() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    /// Turns +z to the point; nothing happens when the object stands on it.
    void LookAt(const Vec3& point);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Changes whenever the world placement may have; systems compare it to skip what has not moved.
    uint32_t PlacementVersion() const { return Placed()._placementVersion; }
    /// For systems that cannot afford to compare versions. A watcher removes itself before it goes.
    void AddWatcher(IPlacementWatcher& watcher) { _watchers.push_back(&watcher); }
    void RemoveWatcher(IPlacementWatcher& watcher) { std::erase(_watchers, &watcher); }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), TypeIndex<Component>::Of<T>());
        return added;
    }

    /// `object.Add<Gun>({.Muzzle = muzzle})`.
    template <class T>
    T& Add(typename T::Settings settings) {
        return Add<T, typename T::Settings>(std::move(settings));
    }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const;

    /// Like Get, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// Looks on this object, then up its ancestors.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

    /// Looks on this object, then through its descendants, inactive ones too.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, false);
        return found;
    }

    /// Those on this object and on all its descendants, inactive ones too.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found, true);
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

private:
    friend class SceneGraph;

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<T*>& found, bool withChildren) const;
    void Attach(std::unique_ptr<Component> component, size_t typeIndex);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    const SceneObject& Placed() const {
        if (_isMoved) ComputePlacement();
        return *this;
    }
    void ComputePlacement() const;
    void MarkMoved();

    mutable Vec3 _position{0};
    mutable Quat _rotation = NoRotation;
    mutable Vec3 _scale{1};
    mutable uint32_t _placementVersion = 0;
    mutable bool _isMoved = true;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDestroyed = false;
    bool _isKept = false;
    Layer _layer = Layer::Default;
    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<IPlacementWatcher*> _watchers;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    size_t _storageIndex = 0;
};

}  // namespace engine
