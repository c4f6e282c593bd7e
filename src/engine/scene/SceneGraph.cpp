/*
 * Owns the scene's objects and drives their components through four loops hooked to the world's
 * phases. A component enters the loops when it begins to run, and leaves one at the end of a pass
 * if it has stopped or no longer wants that callback. Destruction has two stages: Destroy flags,
 * notifies and unlinks at once and moves ownership to _destroyed, while Release frees the memory
 * later, so pointers held by a running pass stay valid.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Log.h"

namespace engine {

SceneGraph::SceneGraph()
    : _loops{{{Component::Start, nullptr},
              {Component::FixedUpdate, &Component::OnFixedUpdate},
              {Component::Update, &Component::OnUpdate},
              {Component::LateUpdate, &Component::OnLateUpdate}}} {
    constexpr std::array Phases{Phase::Update, Phase::FixedUpdate, Phase::Update, Phase::LateUpdate};
    // The index pairs a phase with its loop, so both arrays must keep the same order. The Start
    // loop has no method: the call to StartIfDue in Run is all it does.
    for (size_t i = 0; i < _loops.size(); ++i) World::At(Phases[i]).Subscribe(this, [this, i] { Run(_loops[i]); });
    World::At(Phase::Destruction).Subscribe(this, &SceneGraph::Release);
    World::Current().TearingDown.Subscribe(this, [this] {
        Clear(true);
        Emptied.Raise();
        // Takes whatever the listeners of Emptied have created.
        Clear(true);
    });
}

void SceneGraph::Clear(bool includingKept) {
    // What is being destroyed may make new objects as it goes.
    while (true) {
        std::vector<SceneObject*> doomed = _roots;
        if (!includingKept) std::erase_if(doomed, [](const SceneObject* root) { return root->_isKept; });
        if (doomed.empty()) break;
        Destroy(std::move(doomed));
    }
    Release();
}

SceneObject& SceneGraph::Adopt(std::unique_ptr<SceneObject> object) {
    object->_storageIndex = _objects.size();
    return *_objects.emplace_back(std::move(object));
}

void SceneGraph::Enlist(Component& component) {
    for (Loop& loop : _loops) {
        // Adds only what is wanted and not yet listed, so a component switched off and on within
        // one pass is not called twice in the next.
        if (component._wanted & ~component._listed & loop.Callback) loop.Components.push_back(&component);
    }
    component._listed |= component._wanted;
}

void SceneGraph::Run(Loop& loop) {
    // Uses indices and a count taken up front: a callback may enlist components, which can
    // reallocate the vector, and those wait for the next pass.
    for (size_t i = 0, count = loop.Components.size(); i < count; ++i) {
        Component& component = *loop.Components[i];
        // Done in every loop, as a component enabled after the Start pass may reach another loop
        // first. OnStart may switch it off again, hence the second check.
        if (component._isRunning) component.StartIfDue();
        if (component._isRunning && loop.Method) Guarded([&] { (component.*loop.Method)(); });
    }
    std::erase_if(loop.Components, [&](Component* component) {
        const bool isIdle = !component->_isRunning || !(component->_wanted & loop.Callback);
        // Lets Enlist add the component again when it next runs.
        if (isIdle) component->_listed &= ~loop.Callback;
        return isIdle;
    });
}

void SceneGraph::Destroy(std::vector<SceneObject*> objects) {
    std::erase_if(objects, [](const SceneObject* object) { return object->_isDestroyed; });
    for (SceneObject* object : objects) object->_isDestroyed = true;
    // The requested objects come first and the loop appends their descendants behind them. Only
    // the former are cut from their sibling lists below; the links inside a destroyed subtree
    // stay.
    const size_t topCount = objects.size();
    std::vector<Component*> components;
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject& object = *objects[i];
        object._isActive = false;
        for (const auto& component : object._components) {
            if (!std::exchange(component->_isDestroyed, true)) components.push_back(component.get());
        }
        for (SceneObject* child : object._children) {
            if (!std::exchange(child->_isDestroyed, true)) objects.push_back(child);
        }
    }

    // Comes before the unlinking, so the callbacks can still reach parents and children.
    Retire(components);
    for (size_t i = 0; i < topCount; ++i) std::erase(objects[i]->Siblings(), objects[i]);
    for (SceneObject* object : objects) Bury(*object);
}

void SceneGraph::Destroy(Component& component) {
    if (std::exchange(component._isDestroyed, true)) return;
    Retire({&component});
    auto& owned = component.Object()._components;
    // Looked up only after Retire, whose callbacks may have changed the vector.
    const auto found = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*found));
    owned.erase(found);
}

void SceneGraph::Retire(const std::vector<Component*>& components) {
    // Each stage finishes for the whole group before the next begins, so nothing in the group has
    // expired while any OnDestroy runs.
    for (Component* component : components) component->RefreshRunning();
    for (Component* component : components) {
        if (component->_isCreated) Guarded([component] { component->OnDestroy(); });
    }
    for (Component* component : components) {
        component->_tasks.Cancel();
        component->_routines.Cancel();
    }
    for (Component* component : components) component->Expire();
}

void SceneGraph::Bury(SceneObject& object) {
    object.Expire();
    const size_t index = object._storageIndex;
    // The last object fills the gap: with five stored and index 1 buried, the one at 4 moves to 1
    // and takes that index.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_storageIndex = index;
    _destroyed.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void SceneGraph::Release() {
    while (!_destroyed.empty()) {
        // The loops may still hold raw pointers to destroyed components; these must go before the
        // memory does.
        for (Loop& loop : _loops) {
            std::erase_if(loop.Components, [](const Component* component) { return component->_isDestroyed; });
        }
        // Taken out first: a destructor may destroy more.
        const auto released = std::exchange(_destroyed, {});
    }
}

}  // namespace engine
