#pragma once

#include "model/levels/LevelController.h"
#include "ui/equipment/page/EquipmentPageController.h"
#include "ui/menu/MainMenuSceneRoot.h"
#include "ui/menu/main/LevelLauncher.h"

namespace ui {

/// The parts of the main menu that the tutorial watches and locks. Don't keep it: it is good only while the menu is.
class TutorMenu {
public:
    explicit TutorMenu(MainMenuSceneRoot& root) : _root(root) {}

    bool IsOnPage(MainMenuWindowType type) const;
    MainMenuLayoutPart& Page(MainMenuWindowType type) const;
    HighlightedEquipmentItemView& PopUp() const { return EquipmentPage().HighlightedEquipmentItemView(); }
    const Level& SelectedLevel() const;
    LevelLauncher& Launcher() const;

    /// The inventory's cards that are not scrolled out of view.
    std::vector<EquipmentItemView*> InventoryCards() const;
    std::vector<EquipmentItemView*> EquippedCards() const;

    void SetSwipesEnabled(bool isEnabled) const;
    void SetScrollingEnabled(bool isEnabled) const;
    /// Keeps the pop-up up, with one of its buttons out of use.
    void HoldPopUp(Button& forbidden) const;
    /// Lets go of the pop-up and hides it.
    void ReleasePopUp() const;

private:
    EquipmentPageController& EquipmentPage() const;
    RecyclingList& Inventory() const { return EquipmentPage().InactiveEquipment().ListView(); }

    MainMenuSceneRoot& _root;
};

}  // namespace ui
