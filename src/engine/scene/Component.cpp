/*
 * Turns a component's flags and its object's activity into lifecycle callbacks. CreateIfDue has to
 * come before RefreshRunning, which compares the state the component should have with the one it
 * has and acts only on a difference.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_isCreated) RefreshRunning();
}

void Component::Destroy() {
    World::Get<SceneGraph>().Destroy(*this);
}

TaskHandle Component::StartRoutine(Task task) {
    return _object->IsActive() ? _routines.Run(std::move(task)) : TaskHandle();
}

void Component::CreateIfDue() {
    if (_isCreated || _isDestroyed || !_object->IsActive()) return;
    _isCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    // Disabling the component alone leaves its routines running.
    if (!_object->IsActive()) StopRoutines();
    const bool shouldRun = _isCreated && _isEnabled && !_isDestroyed && _object->IsActive();
    if (shouldRun == _isRunning) return;
    // Set before the callback, so a nested call sees the new state and does not repeat it.
    _isRunning = shouldRun;
    if (shouldRun) World::Get<SceneGraph>().Enlist(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::StartIfDue() {
    if (!(_wanted & Start)) return;
    _wanted &= ~Start;
    Guarded([this] { OnStart(); });
}

}  // namespace engine
