#pragma once

#include "engine/canvas/CanvasQueries.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "kit/dialog/DialogView.h"
#include "support/RaceTest.h"

namespace app {

/// A run, seen through its dialogs.
class RunScreensTest : public RaceTest {
protected:
    using Names = std::vector<std::string>;

    /// No enemies and no pick-ups, and a level-up for every ten points of experience.
    void StartEmptyRace();

    /// The topmost last.
    Names Dialogs() const;
    bool Opens(const std::string& dialog, double timeout = 5);

    InRaceRewardHandler& Cards() const { return Car().InRaceRewardHandler(); }
    void Earn(float experience) { Counter(CountableItemId::InRaceExperience).Append(experience); }
    void Wreck() { Car().Health().Kill(DamageDealerType::Enemy); }
    /// Takes the first card, and waits for its dialog to go.
    void TakeCard();
};

}  // namespace app
