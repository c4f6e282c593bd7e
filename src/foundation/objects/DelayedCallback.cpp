/*
 * Runs callbacks later as tasks that belong to a system of the world and not to the linked object,
 * which is checked only once the delay is over.
 */
#include "foundation/objects/DelayedCallback.h"

#include "engine/async/Task.h"
#include "engine/core/World.h"

namespace foundation::DelayedCallback {
namespace {

struct PendingCalls : System {
    TaskScope Tasks{this};
};

// Takes its parameters by value, since the coroutine outlives the caller's arguments.
Task InvokeLater(std::function<void()> callback, float delay, Ref<SceneObject> linkedObject, TimeMode mode) {
    co_await Delay(delay, mode);
    if (linkedObject && callback) callback();
}

}  // namespace

void InvokeDelayed(std::function<void()> callback, float delay, SceneObject& linkedObject, bool independentUpdate) {
    const TimeMode mode = independentUpdate ? TimeMode::Real : TimeMode::Scaled;
    World::Get<PendingCalls>().Tasks.Run(InvokeLater(std::move(callback), delay, linkedObject, mode));
}

}  // namespace foundation::DelayedCallback
