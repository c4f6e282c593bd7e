#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "ui/menu/navigation/NavigationBarController.h"

namespace ui {

/// Holds the menu's pages side by side, and brings the view to rest on one after a swipe or a tap on the bar.
class MainMenuSwipeLayout final : public Component {
public:
    struct Settings {
        Ref<ScrollView> ScrollRect;
        Ref<NavigationBarController> NavigationBar;
        std::vector<Ref<MainMenuLayoutPart>> Pages;
    };
    explicit MainMenuSwipeLayout(Settings settings) : _settings(std::move(settings)) {}

    /// The view sets off for another page.
    Event<> PageTurned;

    /// The bar switches pages either way.
    bool IsSwipesEnabled() const { return _settings.ScrollRect->IsHorizontal(); }
    void SetSwipesEnabled(bool isEnabled) { _settings.ScrollRect->SetHorizontal(isEnabled); }
    /// Throws when there is no such page.
    MainMenuLayoutPart& GetWindowByType(MainMenuWindowType type) const;
    void OnNavigationButtonClicked(MainMenuNavigationButton& button);

private:
    void OnStart() override;
    void OnUpdate() override;

    float SubdivisionDistance() const { return 1 / static_cast<float>(_settings.Pages.size() - 1); }
    void FindMenuPoint();
    void SetCurrentPage(MainMenuWindowType type);
    void UpdateView(bool withAnimation);
    Task SettleAfterLayout();
    Task SetLayoutAsActive(Ref<MainMenuLayoutPart> page);

    Settings _settings;
    Ref<MainMenuLayoutPart> _activeLayout;
    MainMenuWindowType _currentMenuWindowType = MainMenuWindowType::Main;
    Tween _scrollTween;
    bool _isNavigationButtonClicked = false;
};

}  // namespace ui
