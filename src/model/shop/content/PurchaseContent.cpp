/*
 * Grants the contents of a purchase through the services in ItemActionArgs and builds the views
 * that show them.
 */
#include "model/shop/content/PurchaseContent.h"

#include "engine/di/Container.h"
#include "model/counters/CountService.h"
#include "model/equipment/EquipmentService.h"

namespace model {

void ResourceContent::Apply(const ItemActionArgs& args) const {
    // Appends the figure that GetUiView shows: an amount of 100 with 20.7 added and a multiplier
    // of 2 gives 240, because the addition is truncated to 20 first.
    args.CountService[_resource].Append(GetFinalAmount());
}

void ResourceContent::WithdrawPurchase(const ItemActionArgs&) const {
    throw std::logic_error("A granted resource cannot be withdrawn");
}

IRewardContentView& ResourceContent::GetUiView(Container& container, SceneObject* parent) const {
    auto& view = container.Instantiate<IRewardCountableView>(_uiViewTemplate, parent);
    view.ShowReward(_resource, GetFinalAmount());
    return view;
}

void EquipmentContent::Apply(const ItemActionArgs& args) const {
    // Each pass creates a separate item, so an _amount of zero creates none. Multipliers and
    // additional amounts change nothing here.
    for (int i = 0; i < _amount; ++i) args.EquipmentService.CreateNewEquipment(_config.Id, _rarity, _level);
}

void EquipmentContent::WithdrawPurchase(const ItemActionArgs&) const {
    throw std::logic_error("Granted equipment cannot be withdrawn");
}

IRewardContentView& EquipmentContent::GetUiView(Container& container, SceneObject* parent) const {
    auto& view = container.Instantiate<IRewardEquipmentView>(_uiViewTemplate, parent);
    // The preview is a single item, whatever _amount is.
    view.ShowReward(CreatePreview());
    return view;
}

}  // namespace model
