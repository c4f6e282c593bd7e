#pragma once

#include "model/shop/content/IRewardContentView.h"

namespace engine {
class Container;
}

namespace model {

class EquipmentService;

/// The services that a content is granted through.
struct ItemActionArgs {
    model::CountService& CountService;
    model::EquipmentService& EquipmentService;
};

/// One entry of what a purchase or a run gives.
class IPurchaseContent {
public:
    virtual ~IPurchaseContent() = default;

    virtual int Amount() const = 0;
    /// What is granted.
    virtual float GetFinalAmount() const = 0;
    /// Adds to what earlier calls added.
    virtual void SetAdditionalAmount(float amount) = 0;
    virtual void SetMultiplier(float multiplier) = 0;
    /// Grants the entry, again with every call.
    virtual void Apply(const ItemActionArgs& args) const = 0;
    virtual void WithdrawPurchase(const ItemActionArgs& args) const = 0;
    /// A new view of the entry.
    virtual IRewardContentView& GetUiView(Container& container, SceneObject* parent = nullptr) const = 0;
};

using ContentList = std::vector<std::shared_ptr<IPurchaseContent>>;

/// An amount of a resource.
class ResourceContent final : public IPurchaseContent {
public:
    ResourceContent(const CountableItemConfig& resource, int amount,
                    Template uiViewTemplate = IRewardCountableView::DefaultTemplate)
        : _resource(resource), _amount(amount), _uiViewTemplate(uiViewTemplate) {}

    const CountableItemConfig& Resource() const { return _resource; }

    int Amount() const override { return _amount; }
    float GetFinalAmount() const override { return _multiplier * (static_cast<float>(_amount) + _additionalAmount); }
    void SetAdditionalAmount(float amount) override { _additionalAmount += std::trunc(amount); }
    void SetMultiplier(float multiplier) override { _multiplier = multiplier; }
    void Apply(const ItemActionArgs& args) const override;
    void WithdrawPurchase(const ItemActionArgs& args) const override;
    IRewardContentView& GetUiView(Container& container, SceneObject* parent = nullptr) const override;

private:
    const CountableItemConfig& _resource;
    int _amount;
    Template _uiViewTemplate;
    float _additionalAmount = 0;
    float _multiplier = 1;
};

/// A number of separate items of one kind, rarity and level.
class EquipmentContent final : public IPurchaseContent {
public:
    EquipmentContent(const EquipmentConfig& config, RarityTypeId rarity, int level, int amount,
                     Template uiViewTemplate = IRewardEquipmentView::DefaultTemplate)
        : _config(config), _rarity(rarity), _level(level), _amount(amount), _uiViewTemplate(uiViewTemplate) {}

    /// An item like those granted, which is not in the inventory.
    EquipmentPtr CreatePreview() const { return std::make_shared<Equipment>(_config, _rarity, _level); }

    int Amount() const override { return _amount; }
    float GetFinalAmount() const override { return 1; }
    void SetAdditionalAmount(float) override {}
    void SetMultiplier(float) override {}
    void Apply(const ItemActionArgs& args) const override;
    void WithdrawPurchase(const ItemActionArgs& args) const override;
    IRewardContentView& GetUiView(Container& container, SceneObject* parent = nullptr) const override;

private:
    const EquipmentConfig& _config;
    RarityTypeId _rarity;
    int _level;
    int _amount;
    Template _uiViewTemplate;
};

}  // namespace model
