#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "ui/tutorial/TutorIds.h"

namespace ui {

/// One step of the tutorial. Its trigger listener waits for the right moment and calls `Trigger`; its complete listener
/// waits for the player and calls `SetStepAsCompleted`.
class TutorStep final : public Tracked {
public:
    using Callback = std::function<void(TutorStep&)>;

    explicit TutorStep(TutorStepId id) : _id(id) {}

    Event<> Triggered;
    Event<> Completed;
    Event<> Abandoned;

    TutorStepId Id() const { return _id; }
    bool IsTriggered() const { return _isTriggered; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsFinalizedStep() const { return _isFinalizedStep; }

    TutorStep& SetTriggerListener(Callback listener);
    TutorStep& SetTriggerHandler(Callback handler);
    TutorStep& SetCompleteListener(Callback listener);
    TutorStep& SetCompleteHandler(Callback handler);
    /// The sequence is saved as completed with this step, although others follow.
    TutorStep& SetStepAsFinalSequence();

    void ActivateStep();
    void Trigger();
    void SetStepAsCompleted();
    /// Ends the step, and with it the sequence, without completing either.
    void Abandon();

    /// The owner for a listener's subscriptions. They and its tasks end when the step is triggered or over.
    const Tracked* Listener() const { return &*_listener; }
    void Run(Task task) { _tasks.Run(std::move(task)); }

private:
    void StopListening();

    TutorStepId _id;
    bool _isTriggered = false;
    bool _isCompleted = false;
    bool _isFinalizedStep = false;
    Callback _triggerListener;
    Callback _triggerHandler;
    Callback _completeListener;
    Callback _completedHandler;
    std::optional<Tracked> _listener{std::in_place};
    TaskScope _tasks;
};

}  // namespace ui
