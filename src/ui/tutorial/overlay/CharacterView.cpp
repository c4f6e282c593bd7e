/*
 * Plays one request at a time: `Show` starts the dimming, the routines for the hand and the timer,
 * and the text, and late updates then keep the cut-out and the character in place. A click, the
 * timer or the owner ends it through `ForceHide`, which clears `_request` and raises `Showed`. The
 * character itself stays visible until `Hide`, so another request can follow without a gap.
 */
#include "ui/tutorial/overlay/CharacterView.h"

#include "engine/localization/Localization.h"

namespace ui {

CharacterView::CharacterView(Settings settings) : _settings(std::move(settings)) {
    for (Event<>* click : {&_settings.CharacterButton->Clicked, &_settings.DialogBubble->Click}) {
        click->Subscribe(this, [this] { OnClick(_request && _request->HideByClick); });
    }
}

void CharacterView::OnCreate() {
    Localization::Get().LanguageChanged.Subscribe(this, &CharacterView::Speak);
}

void CharacterView::Show(const Request& request, BlackoutController& blackoutController, TutorPointer& pointer) {
    _request = &request;
    _blackoutController = blackoutController;
    _pointer = pointer;
    _isMaskDue = false;
    Object().SetActive(true);
    PlaceCharacter();

    if (request.NeedShowBlackout) {
        // The cut-out waits for the fade to finish; from then on `OnLateUpdate` places it anew
        // each frame.
        blackoutController.ShowBlackout(request.BlockRaycast, [this] { _isMaskDue = true; }, request.BlackoutAlpha);
    } else {
        blackoutController.HideBlackout();
    }
    blackoutController.BlackoutClick.Subscribe(this, [this] { OnClick(_request->HideByBlackoutClick); });
    if (request.NeedToShowPointer) StartRoutine(FollowWithPointer());
    if (request.EnableDurationTimer) StartRoutine(HideAfterDuration());
    Speak();
}

void CharacterView::ForceHide() {
    // Cleared first, so that a second call, even one made from the callback below, finds nothing
    // to end.
    const Request* request = std::exchange(_request, nullptr);
    if (!request) return;
    StopRoutines();
    // `TutorViewController` still counts this request as displayed here, so one that the callback
    // adds is queued until `Showed` is raised.
    if (request->HiddenCallback) request->HiddenCallback();
    _blackoutController->BlackoutClick.Unsubscribe(this);
    _blackoutController->HideBlackout();
    _pointer->Hide();
    // Raised last, because a subscriber may call `Show` on this same view at once, and the
    // clean-up above would then undo the new display.
    Showed.Raise();
}

void CharacterView::Hide() {
    _settings.DialogBubble->Hide();
    Object().SetActive(false);
}

void CharacterView::OnLateUpdate() {
    if (!_request) return;
    if (_isMaskDue) PlaceMask();
    PlaceCharacter();
}

void CharacterView::Speak() {
    if (_request) _settings.DialogBubble->Show(Localization::Get().Translate(_request->TextKey));
}

void CharacterView::OnClick(bool endsDisplay) {
    // A click during the typing only completes the text; it takes another to end the display, and
    // only if the request allows it.
    if (!_settings.DialogBubble->TryShowTextImmediately() && endsDisplay) ForceHide();
}

Task CharacterView::FollowWithPointer() {
    co_await Delay(0.5);
    // Has no exit of its own: `StopRoutines` in `ForceHide` ends it. The target is sought every
    // frame, so the hand hides while it is missing and returns with it.
    while (true) {
        const auto position = Locate(_request->UseConstantPointerPosition, _request->ConstantPointerPosition,
                                     _request->PointerTargetType, _request->PointerPositionOffset);
        position ? _pointer->Show(*position, _request->PointerRotationZ) : _pointer->Hide();
        co_await NextFrame();
    }
}

Task CharacterView::HideAfterDuration() {
    co_await Delay(_request->VisibilityDuration);
    ForceHide();
}

std::optional<Vec2> CharacterView::MaskPosition() const {
    if (!_request->NeedShowBlackoutMask) return {};
    return Locate(_request->UseConstantBlackoutPosition, _request->ConstantBlackoutPosition, _request->MaskTargetType,
                  _request->MaskPositionOffset);
}

void CharacterView::PlaceMask() {
    const std::optional position = MaskPosition();
    if (!position) return _blackoutController->HideMask();
    const UiTutorTarget* target = UiTutorTarget::Find(_request->MaskTargetType);
    // Without a marker, as with a constant position, there is no rectangle to measure and the
    // request's own size is used.
    const Vec2 size = _request->SetMaskSizeManually || !target ? _request->MaskSize : RectOf(*target).Size();
    _blackoutController->ShowMask(*position, size, _request->MaskType);
}

void CharacterView::PlaceCharacter() {
    RectTransform& rect = RectOf(*this);
    const RectTransform& room = *rect.ParentRect();
    const float highest = room.Size().y - _settings.Headroom - rect.Size().y;
    float bottom = highest;
    if (const std::optional focus = MaskPosition()) {
        // From screen pixels to canvas units above the parent's bottom edge.
        const float height = (focus->y - room.ScreenRect().Min.y) / room.ToScreen().Scale();
        const float above = height + _settings.Clearance;
        // Above the focus if it fits, otherwise below, but never under the bottom edge. With
        // `highest` 600, a clearance of 150 and a character 300 tall, a focus at 400 gives 550,
        // while one at 700 would need 850 and gives 250.
        bottom = above <= highest ? above : std::max(height - _settings.Clearance - rect.Size().y, 0.f);
    }
    rect.SetAnchoredPosition({0, bottom + rect.Size().y * rect.Pivot().y});
}

std::optional<Vec2> CharacterView::Locate(bool isConstant, Vec2 constant, UiTutorTargetType target, Vec2 offset) const {
    // Offsets are in canvas units but the result is in pixels: at a scale of 2, an offset of 10
    // moves it by 20.
    const Vec2 shift = offset * RectOf(*_blackoutController).ToScreen().Scale();
    if (isConstant) return constant + shift;
    const UiTutorTarget* marker = UiTutorTarget::Find(target);
    if (!marker) return {};
    return RectOf(*marker).ScreenRect().Center() + shift;
}

}  // namespace ui
