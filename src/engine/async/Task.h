#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

namespace detail {

class Fiber;

struct PromiseBase {
    struct Finish : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) noexcept {
            return task.promise().Continuation();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    std::coroutine_handle<> Continuation() noexcept;
    /// What to run next when `parent` awaits `self`, the task of this promise.
    std::coroutine_handle<> Enter(std::coroutine_handle<> self, std::coroutine_handle<> parent, Fiber* fiber) noexcept;

    Fiber* Owner = nullptr;
    std::coroutine_handle<> Parent;
    std::exception_ptr Error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { Result = std::move(value); }
    std::optional<T> Result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

}  // namespace detail

/// A coroutine on the frame loop. It starts when a TaskScope runs it or another task awaits it.
/// Take arguments by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::PromiseResult<T> {
        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    TaskOf(TaskOf&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~TaskOf() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
        return _handle.promise().Enter(_handle, parent, parent.promise().Owner);
    }

    T await_resume() {
        if (_handle.promise().Error) std::rethrow_exception(_handle.promise().Error);
        if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().Result);
    }

private:
    friend class detail::Fiber;
    explicit TaskOf(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Task = TaskOf<void>;

/// Something that a task can `co_await`. It is asked at once, and then in every frame or every physics step.
class Wait {
public:
    enum class Poll { EachFrame, EachStep };

    explicit Wait(Poll poll = Poll::EachFrame) : _poll(poll) {}
    virtual bool IsOver() = 0;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> task) {
        return Suspend(task, *task.promise().Owner);
    }
    void await_resume() const noexcept {}

protected:
    ~Wait() = default;

private:
    bool Suspend(std::coroutine_handle<> task, detail::Fiber& fiber);

    Poll _poll;
};

/// Waits for the task phase of the next frame.
class [[nodiscard]] NextFrame final : public Wait {
public:
    NextFrame();
    bool IsOver() override;

private:
    uint64_t _frame;
};

/// Waits for the end of the next physics step.
class [[nodiscard]] NextPhysicsStep final : public Wait {
public:
    NextPhysicsStep() : Wait(Poll::EachStep) {}
    bool IsOver() override { return std::exchange(_wasAsked, true); }

private:
    bool _wasAsked = false;
};

enum class TimeMode { Scaled, Real };

/// Waits for some seconds, and at least until the next frame.
class [[nodiscard]] Delay final : public Wait {
public:
    explicit Delay(double seconds, TimeMode mode = TimeMode::Scaled);
    bool IsOver() override;

private:
    NextFrame _nextFrame;
    TimeMode _mode;
    double _end;
};

/// Waits until the condition holds. One that holds already does not wait at all, so a loop needs another wait.
class [[nodiscard]] WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition, Poll poll = Poll::EachFrame)
        : Wait(poll), _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

template <class Condition>
WaitUntil WaitWhile(Condition condition, Wait::Poll poll = Wait::Poll::EachFrame) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, poll);
}

/// A task that was started. `co_await handle` waits for its end, and gives false when it was cancelled or failed.
class TaskHandle final : public Wait {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    void Cancel();

    bool IsOver() override { return !IsRunning(); }
    bool await_resume() const noexcept;

private:
    friend class TaskScope;
    explicit TaskHandle(std::shared_ptr<detail::Fiber> fiber) : _fiber(std::move(fiber)) {}

    std::shared_ptr<detail::Fiber> _fiber;
};

/// Owns running tasks. Cancelling or destroying it ends each at its wait, and destroys its locals. A task may cancel
/// its own scope: it then runs on to its next wait. A cancelled scope can be used again.
class TaskScope {
public:
    TaskScope() = default;
    /// The tasks also end when the owner is destroyed. A component's scope always names it: `TaskScope _loop{this};`
    explicit TaskScope(const Tracked* owner) : _owner(owner->GetLifeline()) {}
    ~TaskScope() { Cancel(); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    /// Runs the task at once, up to its first wait. An exception that escapes it is logged.
    TaskHandle Run(Task task);
    /// Cancels what runs and runs this instead.
    TaskHandle Restart(Task task);
    void Cancel();
    bool IsRunning() const;

private:
    std::optional<Lifeline> _owner;
    std::vector<std::shared_ptr<detail::Fiber>> _fibers;
};

}  // namespace engine
