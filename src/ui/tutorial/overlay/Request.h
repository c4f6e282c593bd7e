#pragma once

#include "engine/core/NamedEnum.h"
#include "ui/tutorial/overlay/TutorMarkers.h"

namespace ui {

NAMED_ENUM(CharacterId, None = 0, OldMan, ManWithBeard, Prospector, BigFoot, Seller, Surfer, Lumberman);
NAMED_ENUM(MaskType, None = 0, Circle, RoundedCorners);

/// What the overlay is asked to show. Positions are screen pixels; offsets and sizes are canvas units.
struct Request {
    ui::CharacterId CharacterId = CharacterId::None;
    std::string TextKey;
    /// Called when the display ends.
    std::function<void()> HiddenCallback;
    /// Without it the display waits for open dialogs, and stands back while a later one is open.
    bool CanShowAbovePopUps = true;
    bool EnableDurationTimer = false;
    float VisibilityDuration = 0;
    bool HideByClick = false;

    bool NeedToShowPointer = false;
    bool UseConstantPointerPosition = false;
    Vec2 ConstantPointerPosition{0};
    UiTutorTargetType PointerTargetType = UiTutorTargetType::None;
    Vec2 PointerPositionOffset{0};
    float PointerRotationZ = 0;

    bool NeedShowBlackout = false;
    bool BlockRaycast = true;
    bool HideByBlackoutClick = false;
    float BlackoutAlpha = 0.8f;

    bool NeedShowBlackoutMask = false;
    bool UseConstantBlackoutPosition = false;
    Vec2 ConstantBlackoutPosition{0};
    UiTutorTargetType MaskTargetType = UiTutorTargetType::None;
    Vec2 MaskPositionOffset{0};
    bool SetMaskSizeManually = false;
    Vec2 MaskSize{0};
    ui::MaskType MaskType = MaskType::None;
};

}  // namespace ui
