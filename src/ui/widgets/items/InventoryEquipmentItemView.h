#pragma once

#include "model/counters/CountService.h"
#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

/// A card that also marks a new item, and an equipped one that can be upgraded now.
class InventoryEquipmentItemView final : public EquipmentItemView {
public:
    struct Settings {
        EquipmentItemView::Settings View;
        Ref<Image> UpgradeAvailableArrow;
        Color DefaultArrowColor;
        /// Plays while it is enabled.
        Ref<Component> UpgradeAvailableArrowAnimation;
        Ref<SceneObject> NewSign;
    };
    explicit InventoryEquipmentItemView(Settings settings)
        : EquipmentItemView(settings.View), _settings(std::move(settings)) {}

    /// Must come before the first SetView.
    void SetCountService(CountService& countService) { _countService = countService; }
    void SetView(EquipmentPtr equipment) override;

private:
    void Unsubscribe() override;
    void OnDisable() override;
    void OnClicked();

    void SetUpgradeAvailableArrow();
    void StartAnimationOfNewSign();
    void WobbleNewSign();
    void HideNewSign();

    Settings _settings;
    Ref<CountService> _countService;
};

}  // namespace ui
