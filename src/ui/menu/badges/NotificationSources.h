#pragma once

#include "model/equipment/EquipmentService.h"
#include "model/quests/QuestsService.h"
#include "model/shop/PurchaseController.h"
#include "ui/menu/badges/Notification.h"
#include "ui/menu/main/LevelPicker.h"
#include "ui/menu/navigation/MainMenuSwipeLayout.h"

namespace ui {

/// Due while the item in one of these slots can be upgraded.
class EquipUpgradeAvailabilityNotification final : public NotificationSource {
public:
    explicit EquipUpgradeAvailabilityNotification(std::vector<EquipmentType> observableEquipmentTypes)
        : _observableEquipmentTypes(std::move(observableEquipmentTypes)) {}

private:
    void Inject(Container& container) override;
    void Watch(Tracked* listener) override;
    bool IsDue() override;
    void OnEquipmentChanged(const Equipment& item);

    std::vector<EquipmentType> _observableEquipmentTypes;
    Ref<EquipmentService> _equipment;
    Ref<CountService> _resources;
};

/// Due while a purchase is on offer and the player can pay for it.
class PurchaseViewNotification final : public NotificationSource {
public:
    explicit PurchaseViewNotification(PurchaseId purchaseId) : _purchaseId(purchaseId) {}

private:
    void Inject(Container& container) override;
    void Watch(Tracked* listener) override;
    bool IsDue() override;

    PurchaseId _purchaseId;
    Ref<PurchaseController> _purchaseController;
    Ref<Purchase> _observablePurchase;
    TaskHandle _statusWatch;
};

/// Due while a quest of the selected level has a reward waiting.
class QuestsNotification final : public NotificationSource {
public:
    explicit QuestsNotification(LevelPicker& levelPicker) : _levelPicker(levelPicker) {}

private:
    void Inject(Container& container) override;
    void Watch(Tracked* listener) override;
    bool IsDue() override;

    Ref<LevelPicker> _levelPicker;
    QuestsService* _quests = nullptr;
};

/// On a tab of the navigation bar: due while any sign on the tab's page shows.
class MenuNavButtonNotificationController final : public NotificationSource {
public:
    MenuNavButtonNotificationController(MainMenuSwipeLayout& swipeLayout, MainMenuNavigationButton& navButton)
        : _swipeLayout(swipeLayout), _navButton(navButton) {}

private:
    void Watch(Tracked* listener) override;
    bool IsDue() override;

    Ref<MainMenuSwipeLayout> _swipeLayout;
    Ref<MainMenuNavigationButton> _navButton;
    std::vector<Ref<Notification>> _observableNotifications;
};

}  // namespace ui
