#pragma once

#include "ui/tutorial/TutorConfig.h"
#include "ui/tutorial/TutorSequence.h"

namespace ui {

class TutorContainer;
class TutorViewController;

/// The tutorial, as the rest of the game sees it. Its unfinished sequences listen from the moment it is made.
class TutorController final : public Tracked {
public:
    TutorController(TutorConfig config, Container& diContainer);
    ~TutorController() override;

    Event<TutorSequenceId> SequenceCompleted;
    Event<TutorStepId> StepCompleted;
    Event<TutorStepId> StepTriggered;

    /// An inactive tutorial has no sequences, and so all of them are completed.
    bool IsActive() const { return _config.IsActive; }
    bool AllTutorsCompleted() const;
    /// The step whose view is up.
    std::optional<TutorStepId> DisplayedStep() const;

    /// These two throw when there is none of that id.
    TutorSequence& GetSequence(TutorSequenceId id);
    TutorStep& GetStep(TutorStepId id);

    /// These two change the saved records, and neither start nor stop any step.
    void ForceSetSequenceCompleting(TutorSequenceId id, bool isComplete);
    void ResetTutor();

    TutorViewController& View();
    TutorItemsSpawner& ItemsSpawner() { return _tutorItemsSpawner; }

private:
    void ActivateTutor();

    TutorConfig _config;
    Container& _diContainer;
    TutorItemsSpawner _tutorItemsSpawner;
    Ref<TutorViewController> _tutorViewController;
    std::unique_ptr<TutorContainer> _container;
    std::vector<TutorSequence*> _tutors;
};

}  // namespace ui
