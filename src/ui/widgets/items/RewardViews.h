#pragma once

#include "model/shop/content/IRewardContentView.h"
#include "ui/widgets/items/CountableItemView.h"
#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

/// How a reward rises out of its chest.
struct RewardEntrance {
    Curve AnchoredPosYCurve;
    Curve ScaleCurve;

    Tween Play(RectTransform& rect) const;
};

/// The card of a rewarded item, which shows the item's name after its entrance.
class RewardEquipmentView final : public EquipmentItemView, public IRewardEquipmentView {
public:
    struct Settings {
        EquipmentItemView::Settings View;
        Ref<Text> NameText;
        RewardEntrance Entrance;
    };
    explicit RewardEquipmentView(Settings settings)
        : EquipmentItemView(settings.View), _settings(std::move(settings)) {}

    RectTransform& Rect() const override { return RectOf(*this); }
    void ShowReward(EquipmentPtr preview) override { SetView(std::move(preview)); }
    void Launch() override;

private:
    void OnCreate() override { _settings.NameText->SetAlpha(0); }
    void ShowName();

    Settings _settings;
};

/// The tile of a rewarded amount, which shows the resource's name after its entrance.
class RewardCountableView final : public CountableItemView, public IRewardCountableView {
public:
    struct Settings {
        CountableItemView::Settings View;
        Ref<Text> NameText;
        RewardEntrance Entrance;
    };
    explicit RewardCountableView(Settings settings)
        : CountableItemView(settings.View), _settings(std::move(settings)) {}

    RectTransform& Rect() const override { return RectOf(*this); }
    void ShowReward(const CountableItemConfig& resource, float amount) override { SetView(resource, amount); }
    void Launch() override;
    void ShowName();

private:
    void OnCreate() override { _settings.NameText->Object().SetLocalScale(0); }

    Settings _settings;
};

}  // namespace ui
