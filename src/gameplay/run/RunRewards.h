#pragma once

#include "gameplay/run/EndGameDialogArgs.h"
#include "model/shop/content/PurchaseContent.h"

namespace gameplay {

/// What a finished run gives, not yet credited: one entry for each resource, then the items.
ContentList TallyRunRewards(const ResultDialogArgs& run, CountService& resources);

}  // namespace gameplay
