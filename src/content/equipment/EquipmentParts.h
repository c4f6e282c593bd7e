#pragma once

#include "content/widgets/ItemCards.h"
#include "ui/equipment/CarRotator.h"
#include "ui/equipment/EquipmentList.h"
#include "ui/equipment/stats/StatText.h"
#include "ui/widgets/effects/Reaction.h"

// What the equipment's screens share.

namespace content {

constexpr auto DamageIcon = "stats/Damage";
constexpr auto HealthIcon = "stats/Health";

void DefineTurntableStage();
void DefineEquipmentPage();
void DefineUpgradeDialogs();
void DefineWorkbenchDialogs();

/// The garage as a backdrop, with the car on its turntable `height` units above the parent's bottom.
/// Each turntable needs a stage number of its own.
CarRotator& AddTurntable(UiParent parent, float height, std::string name, int stageNumber);

/// A well with a scrolling grid of cards, and a text for when there are none.
EquipmentList::Settings AddItemList(UiParent parent, const Placement& place, Template card, std::string emptyTerm);
/// An empty tile for a card to go on.
Image& AddSocket(UiParent parent, const Placement& place);

/// Makes a text count to its values.
StatText::Settings Counting(Text& text);
/// A capsule with a stat's icon and name; gives the text for its value.
Text& AddStatPlate(UiParent parent, const Placement& place, std::string icon, std::string term);

template <class... Args>
void React(UiParent element, Event<Args...>& event, Reaction::Settings reaction) {
    element.Object().Add<Reaction>(event, std::move(reaction));
}

/// Rays that are unseen until a Burst reaction plays on them.
Image& AddBurst(UiParent parent, float side, Vec2 offset = {});

}  // namespace content
