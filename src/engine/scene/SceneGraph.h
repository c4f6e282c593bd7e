#pragma once

#include "engine/core/World.h"
#include "engine/scene/Component.h"

namespace engine {

/// Owns every scene object, runs the components' frame callbacks and releases what was destroyed.
class SceneGraph : public System {
public:
    SceneGraph();

    std::span<SceneObject* const> Roots() const { return _roots; }
    /// Living objects, inactive ones included.
    size_t ObjectCount() const { return _objects.size(); }

    /// Every component that is a T, in hierarchy order, inactive ones too. It walks the whole scene.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const SceneObject* root : _roots) root->Collect(found, true);
        return found;
    }

    /// Destroys the scene's objects and releases their memory. Never call it from a component's callback.
    void Clear(bool includingKept);
    /// Raised after the objects were destroyed at the world's end.
    Event<> Emptied;

private:
    friend class Component;
    friend class SceneObject;

    struct Loop {
        Component::Callback Callback;
        void (Component::*Method)();
        std::vector<Component*> Components;
    };

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void Enlist(Component& component);
    void Run(Loop& loop);
    void Destroy(std::vector<SceneObject*> objects);
    void Destroy(Component& component);
    void Retire(const std::vector<Component*>& components);
    void Bury(SceneObject& object);
    void Release();

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::array<Loop, 4> _loops;
    std::vector<std::unique_ptr<Tracked>> _destroyed;
};

}  // namespace engine
