/*
 * Plays a run frame by frame: Play finds the car, Act decides what to do, and the driver then
 * steps the game. Act looks in each frame for a dialog that ends the playing, but taps and steers
 * only once per Steering::Interval. The stick, the time of the next decision and the steering's
 * memory outlast a call of Play.
 */
#include "playtest/autoplay/Autoplayer.h"

#include "engine/camera/Camera.h"
#include "engine/core/OnExit.h"
#include "engine/platform/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/run/cards/CardDialogArgs.h"
#include "kit/dialog/DialogView.h"
#include "kit/dialog/IDialogService.h"
#include "playtest/Driver.h"
#include "playtest/Look.h"
#include "playtest/LookAtRun.h"
#include "playtest/autoplay/CardChoice.h"

namespace playtest {

namespace {

/// A run that has just been asked for is there within this many seconds.
constexpr double LongestLoading = 5;

// Expresses a ground direction in the camera's axes. The stick's up is the camera's right turned
// by a quarter: with right at (0, 1), up is (-1, 0), and the ground direction (0, 1) becomes (1,
// 0), fully right.
Vec2 ToStick(Vec2 direction) {
    const Vec2 right = Normalized(VectorOps::To2(Camera::Main()->Object().Right()));
    return {glm::dot(direction, right), glm::dot(direction, Vec2(-right.y, right.x))};
}

}  // namespace

AutoplayEnd Autoplayer::Play(double seconds) {
    // Runs on each way out, early returns and exceptions included, so the car is not left driving.
    const OnExit letGo([this] { _driver.HoldStick(Vec2(0)); });
    const double start = _driver.Clock();
    // Half a millisecond, so that rounding never adds a frame.
    while (_driver.Clock() < start + seconds - 5e-4 && !Lifecycle::Get().IsQuitRequested()) {
        if (const ControlledCar* car = FindCar()) {
            if (const auto end = Act(*car)) return *end;
        } else if (_driver.Clock() > start + LongestLoading) {
            // The limit counts from the start of this call. A call for three seconds therefore
            // ends with Time even if no run appears, and a car that vanishes after six gives NoRun
            // at once.
            return AutoplayEnd::NoRun;
        }
        _driver.Step();
    }
    return AutoplayEnd::Time;
}

std::optional<AutoplayEnd> Autoplayer::Act(const ControlledCar& car) {
    // Another car means another run, where the remembered positions and the count of stuck
    // decisions would mislead the steering.
    if (_car.Get() != &car) {
        _car = car;
        _steering = {};
    }
    const auto& dialogs = World::Get<Scenes>().SceneContainer().Resolve<IDialogService>().ActiveDialogs();
    for (const Ref<DialogView>& dialog : dialogs) {
        // An offer that has been answered stays open behind its video and a moment longer.
        if (dialog->Name() == "ReviveDialog" && FindButton("ReviveDialog/close")) return AutoplayEnd::Revive;
        if (dialog->Name() == "ResultDialog") return AutoplayEnd::Result;
    }
    if (_driver.Clock() >= _nextDecision) {
        // Taps share this interval, so a dialog that takes a moment to close is not tapped in each
        // frame.
        _nextDecision = _driver.Clock() + Steering::Interval;
        if (!dialogs.empty()) {
            Answer(*dialogs.back(), car);
        } else if (!car.IsDead() && !car.Movement()->IsPaused()) {
            // While a dialog is open, or the car is dead or paused, the stick keeps its last
            // direction.
            _stick = ToStick(_steering.Decide(car));
        }
    }
    _driver.HoldStick(_stick);
    return std::nullopt;
}

void Autoplayer::Answer(const DialogView& dialog, const ControlledCar& car) {
    const std::string button =
        dialog.Name() == "InRaceRewardDialog"
            ? fmt::format("card{}", ChooseCard(dialog.GetArgs<InRaceRewardDialogArgs>()->Abilities, car))
            : "close";
    // A button that cannot be found is no error: the next decision tries again.
    if (const auto position = FindButton(dialog.Name() + "/" + button)) _driver.Tap(*position);
}

}  // namespace playtest
