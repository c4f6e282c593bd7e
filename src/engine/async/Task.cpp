/*
 * Runs coroutines on the frame loop. TaskScope::Run wraps a task in a Fiber and resumes it at
 * once; when the innermost task awaits a Wait that is not over, Suspend notes that wait in the
 * fiber and lists the fiber with the Scheduler. The scheduler's phases then call Fiber::Advance
 * until the wait is over. Awaited tasks run within the same fiber, passing control down through
 * Enter and back through Continuation. Destroying the root task destroys the tasks it is awaiting
 * too.
 */
#include "engine/async/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {

/// One started task together with the chain of tasks it awaits.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    Fiber(Task task, std::optional<Lifeline> owner) : _next(task._handle), _owner(owner) {
        // The promise keeps a plain pointer to the fiber. Moving the task moves only its handle,
        // so `_next` stays valid.
        task._handle.promise().Owner = this;
        _root.emplace(std::move(task));
    }

    // Turns false as soon as the owner dies, although `_state` changes only when Cancel is called.
    bool IsRunning() const { return _state == State::Running && (!_owner || _owner->IsAlive()); }
    bool HasCompleted() const { return _state == State::Completed; }

    /// Goes on from the wait if that is over. Tells whether the same wait still holds.
    bool Advance() {
        bool isWaiting = false;
        _isExecuting = true;
        try {
            isWaiting = IsRunning() && _wait && !_wait->IsOver();
            // `_next` is the innermost waiting task, or the root on the first call, when there is
            // no wait yet.
            if (!isWaiting && IsRunning()) _next.resume();
        } catch (...) {
            // Reached when a wait's own condition throws here; exceptions from a task's body are
            // kept in its promise.
            Finish(std::current_exception());
        }
        _isExecuting = false;
        // False also when the task has begun a new wait, because Suspend has listed the fiber
        // already; true would list it twice.
        if (IsRunning()) return isWaiting;
        Cancel();
        return false;
    }

    void WaitFor(Wait& wait, std::coroutine_handle<> next) {
        _wait = &wait;
        _next = next;
    }

    void Finish(const std::exception_ptr& error) {
        if (error) Log::Exception(error);
        // A task cancelled while it was running stays cancelled, even if it then reaches its end.
        if (_state == State::Running) _state = error ? State::Cancelled : State::Completed;
    }

    void Cancel() {
        if (_state == State::Running) _state = State::Cancelled;
        // A running coroutine must not be destroyed, so Advance calls this again once control is
        // back.
        if (_isExecuting || !_root) return;
        // Taken out first: destroying the task's locals may cancel it again.
        const Task ended = std::move(*_root);
        // Moving from the optional leaves it engaged; only this reset makes a nested Cancel return
        // early.
        _root.reset();
    }

private:
    enum class State { Running, Completed, Cancelled };

    std::optional<Task> _root;
    std::coroutine_handle<> _next;
    Wait* _wait = nullptr;
    std::optional<Lifeline> _owner;
    State _state = State::Running;
    bool _isExecuting = false;
};

std::coroutine_handle<> PromiseBase::Continuation() noexcept {
    // The error is not logged on this path, because the parent rethrows it when it resumes.
    if (Parent && Owner->IsRunning()) return Parent;
    Owner->Finish(Error);
    return std::noop_coroutine();
}

std::coroutine_handle<> PromiseBase::Enter(std::coroutine_handle<> self, std::coroutine_handle<> parent,
                                           Fiber* fiber) noexcept {
    Owner = fiber;
    Parent = parent;
    // In a stopped fiber the awaited task never starts, and its parent stays suspended until it is
    // destroyed.
    if (fiber->IsRunning()) return self;
    return std::noop_coroutine();
}

}  // namespace detail

namespace {

using Fibers = std::vector<std::shared_ptr<detail::Fiber>>;

/// Keeps the waiting tasks and asks their waits, in the order in which they began to wait.
class Scheduler : public System {
public:
    Scheduler() {
        World::At(Phase::Tasks).Subscribe(this, [this] { Advance(_eachFrame); });
        World::At(Phase::StepTasks).Subscribe(this, [this] { Advance(_eachStep); });
    }

    void Add(std::shared_ptr<detail::Fiber> fiber, Wait::Poll poll) {
        (poll == Wait::Poll::EachFrame ? _eachFrame : _eachStep).push_back(std::move(fiber));
    }

private:
    void Advance(Fibers& waiting) {
        // Fibers that begin a wait during this pass land in the emptied list, so they are not
        // asked again before the next pass and the loop's vector stays untouched.
        _due.swap(waiting);
        for (auto& fiber : _due) {
            if (fiber->Advance()) waiting.push_back(std::move(fiber));
        }
        _due.clear();
    }

    Fibers _eachFrame;
    Fibers _eachStep;
    Fibers _due;
};

double Now(TimeMode mode) {
    return mode == TimeMode::Scaled ? Time::Now() : Time::RealtimeSinceStartup();
}

}  // namespace

bool Wait::Suspend(std::coroutine_handle<> task, detail::Fiber& fiber) {
    // True keeps the task suspended. Without being listed it is never resumed, which is how a task
    // that cancelled itself ends at its next wait.
    if (!fiber.IsRunning()) return true;
    if (IsOver()) return false;
    fiber.WaitFor(*this, task);
    World::Get<Scheduler>().Add(fiber.shared_from_this(), _poll);
    return true;
}

NextFrame::NextFrame() : _frame(Time::FrameCount()) {}

bool NextFrame::IsOver() {
    return Time::FrameCount() > _frame;
}

// The end is fixed when the delay is made, not when it is awaited.
Delay::Delay(double seconds, TimeMode mode) : _mode(mode), _end(Now(mode) + seconds) {}

bool Delay::IsOver() {
    // Keeps a clock that rounding has left just short of the end, say by 1e-7 s, from costing
    // another frame.
    constexpr double RoundingTolerance = 1e-6;
    return _nextFrame.IsOver() && Now(_mode) + RoundingTolerance >= _end;
}

bool TaskHandle::IsRunning() const {
    return _fiber && _fiber->IsRunning();
}

void TaskHandle::Cancel() {
    // The copy keeps the fiber alive if destroying the task's locals also destroys this handle.
    if (const std::shared_ptr fiber = _fiber) fiber->Cancel();
}

bool TaskHandle::await_resume() const noexcept {
    return _fiber && _fiber->HasCompleted();
}

TaskHandle TaskScope::Run(Task task) {
    // Ended fibers are dropped only when the vector would have to grow, which spares most calls
    // the search.
    if (_fibers.size() == _fibers.capacity()) {
        std::erase_if(_fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
    }
    auto fiber = std::make_shared<detail::Fiber>(std::move(task), _owner);
    // Listed before it first runs, so that a task that cancels its scope straight away finds
    // itself there.
    _fibers.push_back(fiber);
    fiber->Advance();
    return TaskHandle(std::move(fiber));
}

TaskHandle TaskScope::Restart(Task task) {
    Cancel();
    return Run(std::move(task));
}

void TaskScope::Cancel() {
    // The list is emptied first, since destructors of the tasks' locals may use this scope during
    // the loop.
    for (const auto& fiber : std::exchange(_fibers, {})) fiber->Cancel();
}

bool TaskScope::IsRunning() const {
    return std::ranges::any_of(_fibers, [](const auto& fiber) { return fiber->IsRunning(); });
}

}  // namespace engine
