#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/menu/MainMenuLayoutPart.h"

namespace ui {

/// A tab of the navigation bar. The selected one is wider, lifts its icon and shows its label.
class MainMenuNavigationButton final : public Component {
public:
    struct Settings {
        MainMenuWindowType MenuWindowType = MainMenuWindowType::None;
        Ref<engine::Button> Button;
        Ref<Image> Background;
        Ref<RectTransform> Icon;
        Ref<Text> ButtonText;
        std::string ActiveSprite;
        std::string InactiveSprite;
        float ActivatedWidthScale = 1.5f;
        float DeactivatedWidthScale = 1;
    };
    explicit MainMenuNavigationButton(Settings settings) : _settings(std::move(settings)) {}

    Event<MainMenuNavigationButton&> Clicked;

    MainMenuWindowType GetMenuType() const { return _settings.MenuWindowType; }
    /// False for a tab that leads nowhere.
    bool IsActive() const { return GetMenuType() != MainMenuWindowType::None; }

    void Initialize();
    void Activate() { ShowSelected(true); }
    void Deactivate() { ShowSelected(false); }
    void Click() { _settings.Button->Click(); }

private:
    void OnDisable() override { _animation.Kill(); }
    void ShowSelected(bool isSelected);

    Settings _settings;
    float _inactiveIconHeight = 0;
    Tween _animation;
};

}  // namespace ui
