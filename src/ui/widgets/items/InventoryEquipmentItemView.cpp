/*
 * Adds two marks to an equipment card: an arrow for an active item that can be upgraded, and a
 * sign for a recently received one. Changes in balance or in the item refresh the arrow. The sign
 * springs in and then wobbles until the card is clicked, disabled or given another item.
 */
#include "ui/widgets/items/InventoryEquipmentItemView.h"

#include "engine/core/Random.h"

namespace ui {

void InventoryEquipmentItemView::SetView(EquipmentPtr equipment) {
    // Must come first: the base calls the virtual Unsubscribe, which would otherwise remove the
    // subscriptions made below.
    EquipmentItemView::SetView(equipment);
    constexpr auto UpdateArrow = &InventoryEquipmentItemView::SetUpgradeAvailableArrow;
    _countService->AnyAppended.Subscribe(this, UpdateArrow);
    _countService->AnySpent.Subscribe(this, UpdateArrow);
    equipment->Upgraded.Subscribe(this, UpdateArrow);
    // Taking the item apart is announced after its level is reset and the refund is paid.
    equipment->Disassembled.Subscribe(this, UpdateArrow);

    // Clears the sign that a previous item may have left, and sets the scale to 0 for the spring
    // to start from.
    HideNewSign();
    if (equipment->IsReceivedRecently()) {
        StartAnimationOfNewSign();
        Clicked.SubscribeOnce(this, &InventoryEquipmentItemView::OnClicked);
    }
    SetUpgradeAvailableArrow();
}

void InventoryEquipmentItemView::Unsubscribe() {
    EquipmentItemView::Unsubscribe();
    // Drops a pending OnClicked, which would otherwise clear the recent mark of the next item.
    Clicked.Unsubscribe(this);
    if (!_countService) return;
    _countService->AnyAppended.Unsubscribe(this);
    _countService->AnySpent.Unsubscribe(this);
}

void InventoryEquipmentItemView::OnDisable() {
    EquipmentItemView::OnDisable();
    Tweens::Kill(_settings.NewSign.Get());
}

void InventoryEquipmentItemView::OnClicked() {
    AttachedEquipment()->SetRecentlyReceived(false);
    HideNewSign();
}

void InventoryEquipmentItemView::SetUpgradeAvailableArrow() {
    const Equipment& item = *AttachedEquipment();
    const bool isShown = item.IsActive() && item.IsUpgradeAvailable(*_countService);
    _settings.UpgradeAvailableArrow->SetColor(isShown ? _settings.DefaultArrowColor : Colors::Clear);
    _settings.UpgradeAvailableArrowAnimation->SetEnabled(isShown);
}

void InventoryEquipmentItemView::StartAnimationOfNewSign() {
    _settings.NewSign->SetActive(true);
    // The random delay keeps several new cards from springing in together.
    Tweens::Scale(*_settings.NewSign, 1, 0.5f)
        .SetEase(Ease::OutBack)
        .SetDelay(Random::Range(0.1f, 0.4f))
        .OnComplete([this] { WobbleNewSign(); });
}

void InventoryEquipmentItemView::WobbleNewSign() {
    // Loops without end, so it has to be killed; HideNewSign and OnDisable both do that.
    Tweens::Scale(*_settings.NewSign, 1.1f, 0.2f)
        .SetEase(Ease::InOutSine)
        .SetDelay(Random::Range(3.f, 6.f))
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void InventoryEquipmentItemView::HideNewSign() {
    Tweens::Kill(_settings.NewSign.Get());
    _settings.NewSign->SetLocalScale(0);
    _settings.NewSign->SetActive(false);
}

}  // namespace ui
