#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/tutorial/overlay/Request.h"

namespace ui {

/// Dims the screen and stops taps, everywhere but in one cut-out.
class BlackoutController final : public Component {
public:
    struct MaskSprite {
        ui::MaskType MaskType;
        std::string Sprite;
        /// Drawn around the cut-out.
        std::string RimSprite;
        engine::ImageType ImageType;
    };
    struct Settings {
        /// The cut-out; the dimming is its child.
        Ref<Image> MaskImage;
        Ref<Image> RimImage;
        Ref<Image> BlackoutImage;
        Ref<Button> BlackoutButton;
        std::vector<MaskSprite> SpritesData;
        float AppearingDuration = 0.2f;
    };
    explicit BlackoutController(Settings settings);

    Event<> BlackoutClick;

    void ShowBlackout(bool isRaycastTarget, std::function<void()> onShown, float alpha);
    void HideBlackout();
    /// The position is in screen pixels, the size in canvas units.
    void ShowMask(Vec2 position, Vec2 size, MaskType type);
    void SetMaskPosition(Vec2 position, Vec2 size);
    void HideMask();

private:
    void OnLateUpdate() override { CoverScreen(); }
    void CoverScreen();

    Settings _settings;
};

}  // namespace ui
