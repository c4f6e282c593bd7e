/*
 * Implements the cards' texts and the repair. Resource and repair cards translate their texts
 * whenever they are asked, while an ability card copies its own on creation.
 */
#include "gameplay/run/cards/CardSources.h"

#include "engine/localization/Localization.h"
#include "foundation/text/TextUtils.h"
#include "gameplay/player/ControlledCar.h"

namespace gameplay {

// Name, description and level are copied now, so the card keeps showing what was offered even if
// the group's level rises before the card is taken.
AbilityCardSource::AbilityCardSource(model::PropertyGroup& group)
    : _group(group),
      _config(group.Config()),
      _name(group.NameKey()),
      _description(group.DescriptionKey()),
      _level(group.Level()) {}

std::string ResourceCardSource::NameKey() const {
    return Localization::Get().Translate(_config.Countable->NameKey);
}

std::string ResourceCardSource::Description() const {
    return NameKey() + ": " + TextUtils::ToShortString(_config.Amount);
}

RecoverHealthCardSource::RecoverHealthCardSource(InRaceRewardHandlerConfig::RecoverHealthCard config,
                                                 PlayerControlledObject& player)
    : _config(std::move(config)), _player(player) {}

std::string RecoverHealthCardSource::NameKey() const {
    return Localization::Get().Translate(_config.HeaderKey);
}

std::string RecoverHealthCardSource::Description() const {
    return Localization::Get().Translate(_config.DescriptionKey);
}

void RecoverHealthCardSource::ApplyReward() const {
    // Only a revive brings a wreck back.
    const auto* car = dynamic_cast<ControlledCar*>(_player.Get());
    // The cast gives null when the player is gone or is not a ControlledCar, and the card then
    // does nothing. The same holds for a dead car.
    if (car && !car->IsDead()) car->Health().AppendNormalized(1);
}

}  // namespace gameplay
