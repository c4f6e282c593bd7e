/*
 * Fades one image to dim the screen, and opens a cut-out in it by moving and sizing a mask with a
 * rim around it. The fade takes time, while the mask methods act at once. The dimming is fitted to
 * the screen again after each move of the mask and on every late update.
 */
#include "ui/tutorial/overlay/BlackoutController.h"

#include "engine/canvas/CanvasTweens.h"

namespace ui {

BlackoutController::BlackoutController(Settings settings) : _settings(std::move(settings)) {
    _settings.BlackoutButton->Clicked.Subscribe(this, [this] { BlackoutClick.Raise(); });
    _settings.BlackoutButton->SetEnabled(false);
}

void BlackoutController::ShowBlackout(bool isRaycastTarget, std::function<void()> onShown, float alpha) {
    CoverScreen();
    _settings.BlackoutButton->SetEnabled(isRaycastTarget);
    // An earlier fade may still be running, and two on one image would both write its alpha.
    Tweens::Kill(_settings.BlackoutImage.Get());
    Tween fade = Tweens::Fade(*_settings.BlackoutImage, alpha, _settings.AppearingDuration);
    if (onShown) fade.OnComplete(std::move(onShown));
}

void BlackoutController::HideBlackout() {
    ShowBlackout(false, {}, 0);
    HideMask();
}

void BlackoutController::ShowMask(Vec2 position, Vec2 size, MaskType type) {
    // Looked up before anything is touched, so a type without an entry throws and leaves the
    // present cut-out as it was.
    const auto look = std::ranges::find(_settings.SpritesData, type, &MaskSprite::MaskType);
    if (look == _settings.SpritesData.end()) throw std::out_of_range("There is no mask " + EnumName(type));
    SetMaskPosition(position, size);
    _settings.MaskImage->SetSprite(look->Sprite);
    _settings.MaskImage->SetType(look->ImageType);
    _settings.RimImage->SetSprite(look->RimSprite);
    _settings.RimImage->Object().SetActive(true);
}

void BlackoutController::SetMaskPosition(Vec2 position, Vec2 size) {
    constexpr float RimWidth = 5;
    RectOf(*_settings.MaskImage).SetSize(size);
    // The rim stands out on both sides: a cut-out of 100 by 60 gets a rim of 110 by 70.
    RectOf(*_settings.RimImage).SetSize(size + 2 * RimWidth);
    for (const auto& image : {_settings.MaskImage, _settings.RimImage}) image->Object().SetPosition(Vec3(position, 0));
    CoverScreen();
}

void BlackoutController::HideMask() {
    // Shrunk to nothing, not deactivated, because the dimming is a child of this object and would
    // vanish before its fade ends.
    RectOf(*_settings.MaskImage).SetSize(Vec2(0));
    _settings.RimImage->Object().SetActive(false);
}

void BlackoutController::CoverScreen() {
    // The dimming is the cut-out's child, but must not move with it.
    const RectTransform& screen = RectOf(*this);
    RectOf(*_settings.BlackoutImage).SetSize(screen.Size());
    _settings.BlackoutImage->Object().SetPosition(Vec3(screen.ScreenRect().Center(), 0));
}

}  // namespace ui
