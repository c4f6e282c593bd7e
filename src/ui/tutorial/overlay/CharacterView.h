#pragma once

#include "ui/tutorial/overlay/BlackoutController.h"
#include "ui/tutorial/overlay/DialogBubbleView.h"
#include "ui/tutorial/overlay/TutorPointer.h"

namespace ui {

/// A character who says a request's text and works the dimming and the hand for it.
/// The cut-out and the hand follow their targets, and the character keeps out of their way.
class CharacterView final : public Component {
public:
    struct Settings {
        Ref<DialogBubbleView> DialogBubble;
        Ref<Button> CharacterButton;
        /// From the cut-out's middle to the character: room for the hand and the item pop-up.
        float Clearance = 0;
        /// What stays free at the top of the screen.
        float Headroom = 0;
    };
    explicit CharacterView(Settings settings);

    /// Raised when a display ends.
    Event<> Showed;

    /// The request must last as long as the display.
    void Show(const Request& request, BlackoutController& blackoutController, TutorPointer& pointer);
    /// Ends the display as a click does.
    void ForceHide();
    void Hide();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Speak();
    void OnClick(bool endsDisplay);
    Task FollowWithPointer();
    Task HideAfterDuration();
    std::optional<Vec2> MaskPosition() const;
    void PlaceMask();
    void PlaceCharacter();
    /// On the screen; none while the target is not there.
    std::optional<Vec2> Locate(bool isConstant, Vec2 constant, UiTutorTargetType target, Vec2 offset) const;

    Settings _settings;
    const Request* _request = nullptr;
    Ref<BlackoutController> _blackoutController;
    Ref<TutorPointer> _pointer;
    bool _isMaskDue = false;
};

}  // namespace ui
