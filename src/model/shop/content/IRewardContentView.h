#pragma once

#include "model/equipment/Equipment.h"

namespace engine {
class RectTransform;
}

namespace model {

/// Shows one reward on a screen.
class IRewardContentView {
public:
    virtual ~IRewardContentView() = default;
    virtual RectTransform& Rect() const = 0;
    /// Plays the view's entrance.
    virtual void Launch() = 0;
};

/// The component on the root of a template that shows an amount of a resource.
class IRewardCountableView : public IRewardContentView {
public:
    static constexpr std::string_view DefaultTemplate = "Rewards/Countable";
    virtual void ShowReward(const CountableItemConfig& resource, float amount) = 0;
};

/// The component on the root of a template that shows an item.
class IRewardEquipmentView : public IRewardContentView {
public:
    static constexpr std::string_view DefaultTemplate = "Rewards/Equipment";
    virtual void ShowReward(EquipmentPtr preview) = 0;
};

}  // namespace model
