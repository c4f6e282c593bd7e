#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Container;

/// A piece of behaviour on a scene object. Its constructor takes its settings and must not touch the scene yet.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *_object; }

    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// Destroys this component and leaves its object.
    void Destroy();

    /// Runs a task that ends when this component is destroyed.
    TaskHandle Run(Task task) { return _tasks.Run(std::move(task)); }
    /// Runs a task that also ends when the object is switched off. On an inactive object it never starts.
    TaskHandle StartRoutine(Task task);
    void StopRoutines() { _routines.Cancel(); }

    /// This component as a T, which may be an interface; null when it is none. Faster than dynamic_cast.
    template <class T>
    T* As();

protected:
    /// Called as soon as the component is on its object, even an inactive one; only the engine should need it.
    virtual void OnAttach() {}
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}
    /// Called once by the container that instantiates the object, before every callback below.
    virtual void Inject(Container&) {}
    /// Called when the object is active for the first time, before any OnEnable of that activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Called once, before the first of the frame callbacks below.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Called only after OnCreate was. References to what is being destroyed with it still hold.
    virtual void OnDestroy() {}

private:
    friend class Container;
    friend class SceneGraph;
    friend class SceneObject;

    enum Callback : uint8_t { Start = 1, FixedUpdate = 2, Update = 4, LateUpdate = 8 };

    // A component that does not override one of these drops out of that loop after its first call.
    virtual void OnFixedUpdate() { _wanted &= ~FixedUpdate; }
    virtual void OnUpdate() { _wanted &= ~Update; }
    virtual void OnLateUpdate() { _wanted &= ~LateUpdate; }

    void CreateIfDue();
    void RefreshRunning();
    void StartIfDue();

    SceneObject* _object = nullptr;
    uint32_t _typeIndex = 0;
    uint8_t _wanted = Start | FixedUpdate | Update | LateUpdate;
    uint8_t _listed = 0;
    bool _isEnabled = true;
    bool _isInjected = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isDestroyed = false;
    TaskScope _tasks{this};
    TaskScope _routines{this};
};

template <class T>
T* Component::As() {
    // Where the T lies within a component is the same for every component of one class.
    constexpr int32_t Unknown = INT32_MAX, Absent = INT32_MIN;
    static std::vector<int32_t> offsets;
    if (_typeIndex >= offsets.size()) offsets.resize(_typeIndex + 1, Unknown);
    int32_t& offset = offsets[_typeIndex];
    auto* const self = reinterpret_cast<const char*>(this);
    if (offset == Unknown) {
        const T* const found = dynamic_cast<T*>(this);
        offset = found ? static_cast<int32_t>(reinterpret_cast<const char*>(found) - self) : Absent;
    }
    return offset == Absent ? nullptr : reinterpret_cast<T*>(const_cast<char*>(self) + offset);
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : _components) {
        if (T* found = component->As<T>()) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found, bool withChildren) const {
    for (const auto& component : _components) {
        if (T* match = component->As<T>()) found.push_back(match);
    }
    if (!withChildren) return;
    for (const SceneObject* child : _children) child->Collect(found, true);
}

}  // namespace engine
