#pragma once

#include <deque>

#include "ui/tutorial/TutorDataModel.h"
#include "ui/tutorial/TutorStep.h"

namespace ui {

/// Runs steps one after another, and saves whether the player has been through them.
class TutorSequence final : public Tracked {
public:
    TutorSequence(TutorSequenceId id, TutorDataModel& dataModel);

    Event<TutorSequenceId> SequenceCompleted;
    Event<TutorStepId> StepCompleted;
    Event<TutorStepId> StepTriggered;
    /// The step that was given up. Unless the sequence is saved as completed, it comes again at the next launch.
    Event<TutorStep&> StepAbandoned;

    TutorSequenceId Id() const { return _selfModel.Id; }
    bool IsSequenceCompleted() const { return _selfModel.IsCompleted; }
    bool IsSequenceTriggered() const { return _isSequenceTriggered; }

    TutorStep& AddStep(TutorStepId id) { return _tutorSequence.emplace_back(id); }
    /// Null when it has none of that id.
    TutorStep* TryGetStep(TutorStepId id);
    TutorSequence& SetActivatingHandler(std::function<void()> handler);
    TutorSequence& SetCompletingHandler(std::function<void()> handler);

    void ActivateSequence();
    /// Gives up the step that is running or waiting, if any.
    void Abandon();
    /// Changes only the record: running steps go on.
    void ForceSetCompleting(bool isCompleted);
    void Save() { _dataModel.SaveExactly(_selfModel); }

private:
    void ActivateStep(size_t index);
    TutorStep& LeaveActiveStep();
    void OnStepTriggered();
    void OnStepCompleted();

    TutorDataModel& _dataModel;
    TutorSequenceModel _selfModel;
    std::deque<TutorStep> _tutorSequence;
    std::optional<size_t> _currentlyActiveStep;
    bool _isSequenceTriggered = false;
    std::function<void()> _activatingHandler;
    std::function<void()> _completingHandler;
};

}  // namespace ui
