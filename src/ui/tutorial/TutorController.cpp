/*
 * Owns the tutorial's configuration, script and view, and passes the events of its unfinished
 * sequences on to the rest of the game. Construction builds the script, collects its sequences and
 * activates them; lookups and record changes then go through that list.
 */
#include "ui/tutorial/TutorController.h"

#include "engine/di/Container.h"
#include "ui/tutorial/TutorContainer.h"
#include "ui/tutorial/overlay/TutorViewController.h"

namespace ui {

// The spawner is given _config and not the parameter, which has been moved from by then.
TutorController::TutorController(TutorConfig config, Container& diContainer)
    : _config(std::move(config)), _diContainer(diContainer), _tutorItemsSpawner(_config.SpawnItems) {
    if (!IsActive()) return;
    _container = std::make_unique<TutorContainer>(*this, _config.StepsData, diContainer);
    // Must be filled before activation: the upgrade sequence's first step calls GetSequence as
    // soon as it starts to listen.
    _tutors = _container->GetTutors();
    ActivateTutor();
}

// Defined here because the header only declares TutorContainer, and unique_ptr needs the whole
// type to delete it.
TutorController::~TutorController() = default;

bool TutorController::AllTutorsCompleted() const {
    return std::ranges::all_of(_tutors, &TutorSequence::IsSequenceCompleted);
}

std::optional<TutorStepId> TutorController::DisplayedStep() const {
    // Asks the field and not View(), which would create the view.
    if (!_tutorViewController) return {};
    for (const TutorStepData& step : _config.StepsData) {
        if (_tutorViewController->IsDisplaying(step.Request)) return step.TutorStepId;
    }
    return {};
}

TutorSequence& TutorController::GetSequence(TutorSequenceId id) {
    const auto found = std::ranges::find(_tutors, id, &TutorSequence::Id);
    if (found == _tutors.end()) throw std::out_of_range("The tutorial has no sequence " + EnumName(id));
    return **found;
}

TutorStep& TutorController::GetStep(TutorStepId id) {
    for (TutorSequence* sequence : _tutors) {
        if (TutorStep* step = sequence->TryGetStep(id)) return *step;
    }
    throw std::out_of_range("The tutorial has no step " + EnumName(id));
}

void TutorController::ForceSetSequenceCompleting(TutorSequenceId id, bool isComplete) {
    GetSequence(id).ForceSetCompleting(isComplete);
}

void TutorController::ResetTutor() {
    for (TutorSequence* sequence : _tutors) sequence->ForceSetCompleting(false);
}

TutorViewController& TutorController::View() {
    if (!_tutorViewController) {
        _tutorViewController = _diContainer.Instantiate<TutorViewController>(_config.TutorViewTemplate);
    }
    return *_tutorViewController;
}

void TutorController::ActivateTutor() {
    for (TutorSequence* sequence : _tutors) {
        if (sequence->IsSequenceCompleted()) continue;
        // Subscribed before activation, so that a step which triggers at once is still reported.
        sequence->StepTriggered.Subscribe(this, [this](TutorStepId id) { StepTriggered.Raise(id); });
        sequence->StepCompleted.Subscribe(this, [this](TutorStepId id) { StepCompleted.Raise(id); });
        sequence->SequenceCompleted.Subscribe(this, [this](TutorSequenceId id) { SequenceCompleted.Raise(id); });
        sequence->ActivateSequence();
    }
}

}  // namespace ui
