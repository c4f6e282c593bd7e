/*
 * Walks through its steps by index, with one active at a time. ActivateStep subscribes to a step
 * and starts it; when it completes, LeaveActiveStep drops the subscriptions and the next one is
 * activated. An abandoned step is left in the same way, but nothing follows it.
 */
#include "ui/tutorial/TutorSequence.h"

namespace ui {

TutorSequence::TutorSequence(TutorSequenceId id, TutorDataModel& dataModel) : _dataModel(dataModel), _selfModel{id} {
    // Records compare by id alone, so this finds the saved one whatever its completion flag says.
    const auto saved = std::ranges::find(dataModel.Tutors(), _selfModel);
    if (saved != dataModel.Tutors().end()) _selfModel = *saved;
}

TutorStep* TutorSequence::TryGetStep(TutorStepId id) {
    const auto found = std::ranges::find(_tutorSequence, id, &TutorStep::Id);
    return found == _tutorSequence.end() ? nullptr : &*found;
}

TutorSequence& TutorSequence::SetActivatingHandler(std::function<void()> handler) {
    _activatingHandler = std::move(handler);
    return *this;
}

TutorSequence& TutorSequence::SetCompletingHandler(std::function<void()> handler) {
    _completingHandler = std::move(handler);
    return *this;
}

void TutorSequence::ActivateSequence() {
    if (_activatingHandler) _activatingHandler();
    for (size_t index = 0; index < _tutorSequence.size(); ++index) {
        if (!_tutorSequence[index].IsCompleted()) return ActivateStep(index);
        if (_tutorSequence[index].IsFinalizedStep()) return;
    }
}

void TutorSequence::Abandon() {
    if (_currentlyActiveStep) _tutorSequence[*_currentlyActiveStep].Abandon();
}

void TutorSequence::ForceSetCompleting(bool isCompleted) {
    _selfModel.IsCompleted = isCompleted;
    Save();
}

void TutorSequence::ActivateStep(size_t index) {
    _currentlyActiveStep = index;
    TutorStep& step = _tutorSequence[index];
    step.Triggered.Subscribe(this, &TutorSequence::OnStepTriggered);
    step.Completed.Subscribe(this, &TutorSequence::OnStepCompleted);
    step.Abandoned.Subscribe(this, [this] { StepAbandoned.Raise(LeaveActiveStep()); });
    step.ActivateStep();
}

TutorStep& TutorSequence::LeaveActiveStep() {
    // The index is cleared before anyone is told, so a handler that calls Abandon() finds no
    // active step. Without an active step, value() throws.
    TutorStep& step = _tutorSequence[std::exchange(_currentlyActiveStep, std::nullopt).value()];
    for (Event<>* event : {&step.Triggered, &step.Completed, &step.Abandoned}) event->Unsubscribe(this);
    return step;
}

void TutorSequence::OnStepTriggered() {
    _isSequenceTriggered = true;
    StepTriggered.Raise(_tutorSequence[_currentlyActiveStep.value()].Id());
}

void TutorSequence::OnStepCompleted() {
    // Taken before LeaveActiveStep clears the index.
    const size_t next = _currentlyActiveStep.value() + 1;
    const TutorStep& step = LeaveActiveStep();
    StepCompleted.Raise(step.Id());
    // Saves early but raises no SequenceCompleted. With five steps and the third finalized, the
    // record is saved after index 2, while the event waits until index 4 is done.
    if (step.IsFinalizedStep()) ForceSetCompleting(true);
    if (next < _tutorSequence.size()) return ActivateStep(next);

    ForceSetCompleting(true);
    SequenceCompleted.Raise(Id());
    if (_completingHandler) _completingHandler();
}

}  // namespace ui
