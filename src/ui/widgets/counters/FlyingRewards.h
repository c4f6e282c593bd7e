#pragma once

#include "engine/core/Ref.h"
#include "model/counters/CountableItemConfig.h"

namespace ui {

/// Rewards that are credited already, but whose icons have yet to land on the counters.
class IFlyingRewards {
public:
    virtual bool ContainsResource(CountableItemId id) const = 0;
    /// The amount from before the rewards.
    virtual float GetOldCounterValue(CountableItemId id) const = 0;

protected:
    ~IFlyingRewards() = default;
};

/// Where the application keeps the rewards that are on their way to the menu, if there are any.
struct FlyingRewards : Tracked {
    Ref<IFlyingRewards> Launcher;
};

}  // namespace ui
