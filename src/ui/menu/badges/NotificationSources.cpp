/*
 * Supplies the conditions under which the different menu signs show. Each source subscribes in
 * Watch to the events that can change its answer, and IsDue works that answer out afresh from the
 * services each time. The navigation tab's source looks at no service: it gathers the signs on its
 * page and follows their visibility, so a change on the page carries through to the tab.
 */
#include "ui/menu/badges/NotificationSources.h"

#include "engine/di/Container.h"
#include "model/counters/CountService.h"
#include "ui/shop/ShopItemView.h"

namespace ui {

void EquipUpgradeAvailabilityNotification::Inject(Container& container) {
    _equipment = container.Resolve<EquipmentService>();
    _resources = container.Resolve<CountService>();
}

void EquipUpgradeAvailabilityNotification::Watch(Tracked* listener) {
    for (auto* event : {&_equipment->Added, &_equipment->Removed, &_equipment->AnyUpgraded,
                        &_equipment->AnyDisassembled, &_equipment->AnyActiveChanged}) {
        // These events concern any item, so they pass through a filter by type before a refresh.
        event->Subscribe(listener, [this](const Equipment& item) { OnEquipmentChanged(item); });
    }
    RefreshOn(_equipment->AnyEquipmentAvailableToUpgrade, listener);
    // What is spent elsewhere may have been the price of this upgrade.
    RefreshOn(_resources->AnySpent, listener);
}

bool EquipUpgradeAvailabilityNotification::IsDue() {
    return std::ranges::any_of(_observableEquipmentTypes, [this](EquipmentType type) {
        const EquipmentPtr item = _equipment->FindActive(type);
        // An empty slot yields no item and is never due.
        return item && item->IsUpgradeAvailable(*_resources);
    });
}

void EquipUpgradeAvailabilityNotification::OnEquipmentChanged(const Equipment& item) {
    // An item of another type cannot change the answer, since IsDue looks only at these types.
    if (std::ranges::count(_observableEquipmentTypes, item.Type().Id) > 0) Refresh();
}

void PurchaseViewNotification::Inject(Container& container) {
    _purchaseController = container.Resolve<PurchaseController>();
    _observablePurchase = _purchaseController->GetPurchase(_purchaseId);
}

void PurchaseViewNotification::Watch(Tracked* listener) {
    RefreshOn(_observablePurchase->Bought, listener);
    // This routine is not one of the listener's subscriptions and does not end with them. Without
    // the cancel, enabling the component again could leave two of them running.
    _statusWatch.Cancel();
    _statusWatch = StartRoutine(WatchPurchaseStatus(_observablePurchase, [this] { Refresh(); }));
}

bool PurchaseViewNotification::IsDue() {
    // An offer that is open but too expensive shows no sign.
    return _observablePurchase->IsPurchaseAvailable() && _purchaseController->CanBuy(_purchaseId);
}

void QuestsNotification::Inject(Container& container) {
    _quests = &container.Resolve<QuestsService>();
}

void QuestsNotification::Watch(Tracked* listener) {
    RefreshOn(_quests->OnAnyRewardCollected, listener);
    // IsDue asks about the selected level's quests, so picking another level can change the answer
    // with no quest touched.
    RefreshOn(_levelPicker->LevelChanged, listener);
}

bool QuestsNotification::IsDue() {
    return std::ranges::any_of(_quests->GetSortedQuestsForScene(_levelPicker->SelectedLevel().Id),
                               [](const Quest* quest) { return quest->IsCompleted() && !quest->IsRewardReceived(); });
}

void MenuNavButtonNotificationController::Watch(Tracked* listener) {
    // Watch runs at every enabling, so the signs gathered last time have to go first. For an
    // inactive tab the list then stays empty, and IsDue returns false.
    _observableNotifications.clear();
    if (!_navButton->IsActive()) return;
    const SceneObject& page = _swipeLayout->GetWindowByType(_navButton->GetMenuType()).Object();
    for (Notification* notification : page.GetAllInChildren<Notification>()) {
        _observableNotifications.emplace_back(notification);
        // SetVisibility raises this even when nothing changed, so the tab may refresh more often
        // than its sign changes.
        RefreshOn(notification->VisibilityChanged, listener);
    }
}

bool MenuNavButtonNotificationController::IsDue() {
    // A sign may have been destroyed since it was gathered; its reference is then empty and is
    // passed over.
    return std::ranges::any_of(_observableNotifications,
                               [](const Ref<Notification>& sign) { return sign && sign->IsVisible(); });
}

}  // namespace ui
