/*
 * Keeps returned instances in a queue per template and creates a new one only when no living one
 * is waiting. Return marks the instance's lifeline in `_idle` and queues it; Get takes it out and
 * clears the mark. That shared mark keeps an instance from being queued twice.
 */
#include "foundation/pool/SceneObjectPool.h"

#include "engine/di/Container.h"

namespace foundation {

SceneObjectPool::SceneObjectPool(Container& container, bool asGlobal)
    : _diContainer(container), _parent(SceneObject::Create("PooledObjectsParent")) {
    if (asGlobal) _parent->KeepAcrossScenes();
}

SceneObject& SceneObjectPool::Get(const Template& source) {
    auto& queue = _poolsContainer[source];
    while (!queue.empty()) {
        SceneObject* const instance = queue.front().Get();
        queue.pop_front();
        // An instance can be destroyed while it waits, so dead entries are dropped until a living
        // one turns up.
        if (!instance || instance->IsDestroyed()) continue;
        SetIdle(*instance, false);
        return *instance;
    }
    return _diContainer.InstantiateInactive(source, _parent.Get());
}

void SceneObjectPool::Return(SceneObject& instance, const Template& source) {
    // Marked before it is switched off, since that may well make it return itself.
    if (instance.IsDestroyed() || !SetIdle(instance, true)) return;
    instance.SetActive(false);
    // Switching off may run code that destroys the instance or the parent, so both are checked
    // after it.
    if (instance.IsDestroyed() || !_parent || _parent->IsDestroyed()) return;
    if (instance.Parent() != _parent.Get()) instance.SetParent(_parent.Get());
    _poolsContainer[source].emplace_back(instance);
}

bool SceneObjectPool::SetIdle(const SceneObject& instance, bool isIdle) {
    const Lifeline lifeline = instance.GetLifeline();
    if (lifeline.Slot >= _idle.size()) _idle.resize(lifeline.Slot + 1);
    const Lifeline mark = isIdle ? lifeline : Lifeline{};
    // Whole lifelines are compared, so a mark that another lifeline left in this slot does not
    // count as this instance's.
    return std::exchange(_idle[lifeline.Slot], mark) != mark;
}

}  // namespace foundation
