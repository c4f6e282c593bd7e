#pragma once

#include "foundation/scenes/SceneRoot.h"
#include "kit/dialog/IDialogService.h"
#include "ui/menu/navigation/MainMenuSwipeLayout.h"
#include "ui/widgets/counters/ResourceCountersPanel.h"

namespace ui {

/// The way into the menu for other code: its bar, its pages and its counters.
class MainMenuSceneRoot final : public SceneRoot {
public:
    struct Settings {
        Ref<NavigationBarController> NavBar;
        Ref<MainMenuSwipeLayout> SwipeLayout;
        Ref<ui::ResourceCountersPanel> ResourceCountersPanel;
    };
    explicit MainMenuSceneRoot(Settings settings) : _settings(std::move(settings)) {}

    NavigationBarController& NavBar() const { return *_settings.NavBar; }
    MainMenuSwipeLayout& SwipeLayout() const { return *_settings.SwipeLayout; }
    ui::ResourceCountersPanel& ResourceCountersPanel() const { return *_settings.ResourceCountersPanel; }

    /// Takes the player to where that resource is sold.
    void OpenPremShop(CountableItemId counterResourceId);
    RectTransform& GetFlyingResourceTarget(CountableItemId id) const;
    RectTransform& GetFlyingEquipmentTarget() const { return NavBar().GetFlyingEquipmentTarget(); }

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void CloseDialogs();

    Settings _settings;
    Ref<IDialogService> _dialogService;
};

}  // namespace ui
