/*
 * Passes the button's click on with the tab itself as argument, and animates the tab between its
 * two looks. Initialize() must run before the first Activate() or Deactivate().
 */
#include "ui/menu/navigation/MainMenuNavigationButton.h"

#include "engine/canvas/CanvasTweens.h"

namespace ui {

void MainMenuNavigationButton::Initialize() {
    // Read while the icon is still at rest, since ShowSelected() moves it and later returns it to
    // this height.
    _inactiveIconHeight = _settings.Icon->AnchoredPosition().y;
    _settings.Button->Clicked.Subscribe(this, [this] { Clicked.Raise(*this); });
}

void MainMenuNavigationButton::ShowSelected(bool isSelected) {
    constexpr float Duration = 0.3f, ActiveIconHeight = -20;
    if (!IsActive()) return;
    const float width = isSelected ? _settings.ActivatedWidthScale : _settings.DeactivatedWidthScale;
    const float iconHeight = isSelected ? ActiveIconHeight : _inactiveIconHeight;
    _animation.Kill();
    _animation = Sequence(this)
                     .Append(Tweens::FlexibleSize(Object().Require<LayoutElement>(), {width, 1}, Duration))
                     .Join(Tweens::AnchoredMoveY(*_settings.Icon, iconHeight, Duration));
    // The sprite and the label switch at once; only the width and the icon's height are animated.
    _settings.Background->SetSprite(isSelected ? _settings.ActiveSprite : _settings.InactiveSprite);
    _settings.ButtonText->Object().SetActive(isSelected);
}

}  // namespace ui
