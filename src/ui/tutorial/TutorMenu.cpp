/*
 * Reaches from the main menu's root to the pages, cards and pop-up that the tutorial needs,
 * looking them up anew at each call. Its locks live in the menu's own objects, so they outlast
 * this wrapper and must be lifted explicitly.
 */
#include "ui/tutorial/TutorMenu.h"

#include "ui/menu/main/LevelPicker.h"

namespace ui {

bool TutorMenu::IsOnPage(MainMenuWindowType type) const {
    return _root.NavBar().CurrentWindowType() == type;
}

MainMenuLayoutPart& TutorMenu::Page(MainMenuWindowType type) const {
    return _root.SwipeLayout().GetWindowByType(type);
}

const Level& TutorMenu::SelectedLevel() const {
    return Page(MainMenuWindowType::Main).Object().GetInChildren<LevelPicker>()->SelectedLevel();
}

LevelLauncher& TutorMenu::Launcher() const {
    return *Page(MainMenuWindowType::Main).Object().GetInChildren<LevelLauncher>();
}

std::vector<EquipmentItemView*> TutorMenu::InventoryCards() const {
    const Rect view = RectOf(Inventory()).ScreenRect();
    std::vector cards = Inventory().Object().GetAllInChildren<EquipmentItemView>();
    std::erase_if(cards, [&](const EquipmentItemView* card) {
        // A card counts as visible by its centre. In a list spanning 0 to 400, a card 100 high
        // centred at 390 stays although 40 of it sticks out; one centred at 410 is dropped.
        return !card->IsActiveAndEnabled() || !view.Contains(RectOf(*card).ScreenRect().Center());
    });
    return cards;
}

std::vector<EquipmentItemView*> TutorMenu::EquippedCards() const {
    std::vector<EquipmentItemView*> cards;
    for (const auto& cell : EquipmentPage().ActiveEquipment().ActiveEquipmentCells()) {
        if (cell->ContainedItem().IsActiveAndEnabled()) cards.push_back(&cell->ContainedItem());
    }
    return cards;
}

void TutorMenu::SetSwipesEnabled(bool isEnabled) const {
    _root.SwipeLayout().SetSwipesEnabled(isEnabled);
}

void TutorMenu::SetScrollingEnabled(bool isEnabled) const {
    Inventory().Scroll().SetEnabled(isEnabled);
}

void TutorMenu::HoldPopUp(Button& forbidden) const {
    PopUp().CanHide = false;
    forbidden.SetInteractable(false);
}

// Enables both buttons, since it is not told which one HoldPopUp had forbidden.
void TutorMenu::ReleasePopUp() const {
    PopUp().CanHide = true;
    PopUp().SetActionBtnInteractable(true);
    PopUp().SetInfoBtnInteractable(true);
    PopUp().ForceHide();
}

EquipmentPageController& TutorMenu::EquipmentPage() const {
    return *Page(MainMenuWindowType::Equipment).Object().GetInChildren<EquipmentPageController>();
}

}  // namespace ui
