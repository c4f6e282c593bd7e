#pragma once

#include "content/uikit/UiKit.h"
#include "ui/widgets/items/CountableItemView.h"
#include "ui/widgets/items/InventoryEquipmentItemView.h"

namespace content {

// Cards are squares of 120 units or more. A card without a name only shows its item and lets taps through.

/// The side of a card in a list or a slot.
constexpr float CardSide = 124;
/// The side of the reward views' templates.
constexpr float RewardSide = 200;

/// Draws an item over the whole parent, whose side is given.
EquipmentCard AddEquipmentCard(UiParent parent, float side);
/// Puts a button with a card on it into the element, for a view of any kind to go on the element itself.
EquipmentItemView::Settings AddEquipmentButton(UiParent element, std::string name = {});

EquipmentItemView& AddEquipmentItemView(UiParent parent, const Placement& place, std::string name = {});
/// Makes the element a card with the mark of a new item and the upgrade arrow.
InventoryEquipmentItemView& MakeInventoryItemView(UiParent element, std::string name);
CountableItemView& AddCountableItemView(UiParent parent, const Placement& place, std::string name = {});

void DefineRewardTemplates();

}  // namespace content
