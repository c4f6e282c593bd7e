#pragma once

#include "gameplay/run/cards/CardSources.h"

namespace gameplay {
class ControlledCar;
}

namespace playtest {

/// The index of the card that a sensible player takes: a few weapons first, then the shortest way to an evolution.
size_t ChooseCard(const gameplay::CardOffers& offers, const gameplay::ControlledCar& car);

}  // namespace playtest
