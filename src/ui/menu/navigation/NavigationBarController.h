#pragma once

#include "model/counters/CountableItemConfig.h"
#include "ui/menu/navigation/MainMenuNavigationButton.h"

namespace ui {

/// The bar of tabs at the bottom of the menu.
class NavigationBarController final : public Component {
public:
    struct Settings {
        /// From the left: the shop's first, then the equipment's.
        std::vector<Ref<MainMenuNavigationButton>> MenuButtons;
    };
    explicit NavigationBarController(Settings settings) : _menuButtons(std::move(settings.MenuButtons)) {}

    Event<> CurrentWindowChanged;

    /// The page that the view is at or moving to.
    MainMenuWindowType CurrentWindowType() const { return _currentMenuWindowType; }
    /// Those that lead to a page.
    std::vector<Ref<MainMenuNavigationButton>> ActiveMainMenuNavigationButtons() const;

    void Initialize();
    void OnClickedButton(MainMenuNavigationButton& button);
    void ActivateButton(MainMenuWindowType type);
    void OpenPremShop() { ShopButton().Click(); }

    /// The tab of the page where that resource is spent; the bar itself for any other.
    RectTransform& GetFlyingResourceTarget(CountableItemId id) const;
    RectTransform& GetFlyingEquipmentTarget() const { return RectOf(*_menuButtons.at(1)); }

private:
    MainMenuNavigationButton& ShopButton() const { return *_menuButtons.at(0); }
    void ChangeButtonsView(const MainMenuNavigationButton& selected);

    std::vector<Ref<MainMenuNavigationButton>> _menuButtons;
    MainMenuWindowType _currentMenuWindowType = MainMenuWindowType::None;
};

}  // namespace ui
