#pragma once

#include "engine/core/NamedEnum.h"
#include "playtest/autoplay/Steering.h"

namespace kit {
class DialogView;
}

namespace playtest {

class Driver;

NAMED_ENUM(AutoplayEnd, Time, Revive, Result, NoRun);

/// Plays a run with the stick and taps alone. It keeps its mind between calls, so many short ones play like a long one.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver) : _driver(driver) {}

    /// Plays for that many seconds at most, and lets go of the stick.
    AutoplayEnd Play(double seconds);

private:
    /// Does what is due in this frame, or tells why the playing is over.
    std::optional<AutoplayEnd> Act(const ControlledCar& car);
    void Answer(const DialogView& dialog, const ControlledCar& car);

    Driver& _driver;
    Ref<const ControlledCar> _car;
    Steering _steering;
    Vec2 _stick{0};
    double _nextDecision = 0;
};

}  // namespace playtest
