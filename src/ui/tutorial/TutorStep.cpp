/*
 * Carries one step from activation through triggering to its end, with the behaviour supplied as
 * callbacks through chainable setters. Each transition first drops what the last listener set up,
 * then runs its handler, if it has one, before raising its event.
 */
#include "ui/tutorial/TutorStep.h"

namespace ui {

TutorStep& TutorStep::SetTriggerListener(Callback listener) {
    _triggerListener = std::move(listener);
    return *this;
}

TutorStep& TutorStep::SetTriggerHandler(Callback handler) {
    _triggerHandler = std::move(handler);
    return *this;
}

TutorStep& TutorStep::SetCompleteListener(Callback listener) {
    _completeListener = std::move(listener);
    return *this;
}

TutorStep& TutorStep::SetCompleteHandler(Callback handler) {
    _completedHandler = std::move(handler);
    return *this;
}

TutorStep& TutorStep::SetStepAsFinalSequence() {
    _isFinalizedStep = true;
    return *this;
}

void TutorStep::ActivateStep() {
    _triggerListener ? _triggerListener(*this) : Trigger();
}

void TutorStep::Trigger() {
    // Must come first: the complete listener below subscribes through the same `Listener()`, so
    // stopping later would end its new subscriptions too.
    StopListening();
    if (_triggerHandler) {
        _triggerHandler(*this);
        _isTriggered = true;
        Triggered.Raise();
    }
    if (_completeListener) _completeListener(*this);
}

void TutorStep::SetStepAsCompleted() {
    StopListening();
    if (_completedHandler) _completedHandler(*this);
    _isCompleted = true;
    Completed.Raise();
}

void TutorStep::Abandon() {
    StopListening();
    Abandoned.Raise();
}

void TutorStep::StopListening() {
    // Replacing the object ends the subscriptions tied to it and leaves a fresh owner for the next
    // listener.
    _listener.emplace();
    _tasks.Cancel();
}

}  // namespace ui
