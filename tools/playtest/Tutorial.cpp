/*
 * Reads the tutorial's state for a reply and ends the tutorial on request. Both go through the
 * game's TutorController, resolved anew for each use, so nothing is remembered here between calls.
 */
#include "playtest/Tutorial.h"

#include "engine/di/Container.h"
#include "engine/scene/Scenes.h"
#include "playtest/Look.h"
#include "ui/tutorial/TutorController.h"
#include "ui/tutorial/overlay/TutorViewController.h"

namespace playtest {

namespace {

TutorController& Tutor() {
    return World::Get<Scenes>().ApplicationContainer().Resolve<TutorController>();
}

Json DescribeHand() {
    const SceneObject& fingertip = Tutor().View().Pointer().Object();
    if (!fingertip.IsActive()) return {};
    // The vertical axis is flipped and the point rounded to whole numbers for the reply.
    const glm::ivec2 point = glm::round(FlipVertically(Vec2(fingertip.Position())));
    return Json::Object({{"x", point.x}, {"y", point.y}});
}

}  // namespace

void DescribeTutorial(Json& reply) {
    const std::optional step = Tutor().DisplayedStep();
    // Both keys are set in either case, with null for no step. The hand is looked up only while a
    // step is on display, and may be null even then.
    reply.Set("tutorial", step ? Json(EnumName(*step)) : Json());
    reply.Set("hand", step ? DescribeHand() : Json());
}

void SkipTutorial() {
    if (!Tutor().IsActive()) return;
    for (const TutorSequenceId id : EnumValues<TutorSequenceId>()) {
        if (id == TutorSequenceId::None) continue;
        // Completion is recorded only where it is missing, but each sequence is abandoned,
        // including those completed before.
        TutorSequence& sequence = Tutor().GetSequence(id);
        if (!sequence.IsSequenceCompleted()) sequence.ForceSetCompleting(true);
        // The record alone would count only from the next launch.
        sequence.Abandon();
    }
}

}  // namespace playtest
