#pragma once

#include "content/uikit/UiKit.h"
#include "ui/widgets/counters/ResourceCountersPanel.h"
#include "ui/widgets/price/CountableAmountDisplay.h"

namespace content {

/// The height that a counter is made for.
constexpr float CounterHeight = 72;

/// A resource's balance, 170 units wide or more. With a button name it is one of the top bar's: it has a plus, is
/// that button as a whole, and waits for the rewards that fly to it.
UIResourceCounterView& AddResourceCounter(UiParent parent, const Placement& place, CountableItemId id,
                                          std::string buttonName = {});
/// Fuel, gems and money across the place: the buttons "counters/fuel", "counters/gems" and "counters/money".
/// The fuel's countdown hangs 26 units below it.
ResourceCountersPanel& AddResourceCountersPanel(UiParent parent, const Placement& place);

/// One line of a price on a dark capsule, as "balance/amount"; red while the balance is short. In a row, the capsule
/// keeps its margins around a longer or a shorter price.
CountableAmountDisplay& AddPriceDisplay(UiParent parent, const Placement& place);

}  // namespace content
