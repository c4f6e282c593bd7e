/*
 * Keeps one tab selected and redraws all of them when the selection changes. A click on a tab and
 * the swipe layout both end in ActivateButton().
 */
#include "ui/menu/navigation/NavigationBarController.h"

namespace ui {

std::vector<Ref<MainMenuNavigationButton>> NavigationBarController::ActiveMainMenuNavigationButtons() const {
    // Filters a copy, because the shop's and the equipment's tabs are found by their index in the
    // full list.
    auto buttons = _menuButtons;
    std::erase_if(buttons, [](const auto& button) { return !button->IsActive(); });
    return buttons;
}

void NavigationBarController::Initialize() {
    for (const auto& button : _menuButtons) {
        button->Initialize();
        button->Clicked.Subscribe(this, &NavigationBarController::OnClickedButton);
    }
    // Comes after the loop, since each button must have stored its icon's resting height before
    // its look changes.
    ActivateButton(MainMenuWindowType::Main);
}

void NavigationBarController::OnClickedButton(MainMenuNavigationButton& button) {
    if (button.IsActive() && button.GetMenuType() != _currentMenuWindowType) ActivateButton(button.GetMenuType());
}

void NavigationBarController::ActivateButton(MainMenuWindowType type) {
    for (const auto& button : _menuButtons) {
        // A type without a tab leaves the selection as it is and raises nothing.
        if (button->GetMenuType() != type) continue;
        _currentMenuWindowType = type;
        ChangeButtonsView(*button);
    }
}

void NavigationBarController::ChangeButtonsView(const MainMenuNavigationButton& selected) {
    for (const auto& button : _menuButtons) {
        if (button.Get() == &selected) {
            button->Activate();
        } else {
            button->Deactivate();
        }
    }
    // Raised on each activation, even if the same tab is activated again after a swipe that fell
    // back.
    CurrentWindowChanged.Raise();
}

RectTransform& NavigationBarController::GetFlyingResourceTarget(CountableItemId id) const {
    using enum CountableItemId;
    // Compares by the enum's order, so the ids from Spares to ArmorBlueprints must stay together.
    if (id >= Spares && id <= ArmorBlueprints) return GetFlyingEquipmentTarget();
    return id == KeyGold || id == KeySilver ? RectOf(ShopButton()) : RectOf(*this);
}

}  // namespace ui
