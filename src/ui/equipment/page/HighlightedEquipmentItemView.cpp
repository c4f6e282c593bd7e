/*
 * Runs the pop-up that stands over a chosen item card and follows it. SetupView takes the card,
 * plays the appearance and starts HideOnTouch, which calls Hide after a touch; Hide plays the way
 * out and ends in ForceHide, which switches the object off. OnLateUpdate hides the pop-up at once
 * when the card no longer shows the same item. While CanHide is false, the pop-up neither hides
 * nor takes a new target.
 */
#include "ui/equipment/page/HighlightedEquipmentItemView.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"
#include "engine/platform/Input.h"
#include "ui/equipment/dialogs/EquipmentInfoDialog.h"

namespace ui {

constexpr float FadeDuration = 0.15f;

HighlightedEquipmentItemView::HighlightedEquipmentItemView(Settings settings) : _settings(std::move(settings)) {
    ActionButton().Clicked.Subscribe(this, &HighlightedEquipmentItemView::OnApplyClicked);
    InfoButton().Clicked.Subscribe(this, &HighlightedEquipmentItemView::OnInfoClicked);
}

void HighlightedEquipmentItemView::Inject(Container& container) {
    _dialogService = container.Resolve<IDialogService>();
}

void HighlightedEquipmentItemView::SetupView(EquipmentItemView& target) {
    if (!CanHide) return;
    // Ends the tweens of an earlier showing and sets the alpha to 0, where the fade below starts.
    // It also leaves the background at scale 0, which is why the scale is set to 1 again.
    ForceHide();
    _targetItem = target;
    _targetEquipment = target.AttachedEquipment();
    MoveToTarget();
    Object().SetActive(true);

    Tweens::Fade(*_settings.CanvasGroup, 1, FadeDuration);
    SceneObject& background = _settings.Card.Background->Object();
    background.SetLocalScale(1);
    Tweens::Scale(background, 1.1f, 0.08f).SetLoops(2, LoopType::Yoyo);

    _settings.ActionButtonLocalize->SetTerm(_targetEquipment->IsActive() ? TakeoffEquipmentLocTerm
                                                                         : ApplyEquipmentLocTerm);
    _settings.Card.Show(*_targetEquipment);
    StartRoutine(HideOnTouch());
    OnShowed.Raise();
}

void HighlightedEquipmentItemView::Hide() {
    if (!CanHide) return;
    StopRoutines();
    SceneObject& background = StopAnimations();
    Tweens::Fade(*_settings.CanvasGroup, 0, FadeDuration);
    Tweens::Scale(background, 0, FadeDuration).SetEase(Ease::InBack).OnComplete([this] { ForceHide(); });
}

void HighlightedEquipmentItemView::ForceHide() {
    if (!CanHide) return;
    StopAnimations().SetLocalScale(0);
    _settings.CanvasGroup->SetAlpha(0);
    Object().SetActive(false);
}

void HighlightedEquipmentItemView::OnLateUpdate() {
    // A recycled card can be given another item while it stays active, so the item is compared as
    // well as the card.
    if (_targetItem && _targetItem->IsActiveAndEnabled() && _targetItem->AttachedEquipment() == _targetEquipment) {
        MoveToTarget();
    } else {
        ForceHide();
    }
}

void HighlightedEquipmentItemView::OnApplyClicked() {
    ForceHide();
    ActionButtonClicked.Raise();
}

void HighlightedEquipmentItemView::OnInfoClicked() {
    _dialogService->CallDialog(EquipmentInfoDialog::DialogName, EquipmentInfoDialog::Args{{}, _targetItem},
                               SourceContext::PROJECT_CONTEXT);
    InfoButtonClicked.Raise();
}

void HighlightedEquipmentItemView::MoveToTarget() {
    RectTransform& rect = RectOf(*this);
    Object().SetPosition(Vec3(RectOf(*_targetItem).ScreenRect().At(Vec2(0.5f)), 0));
    // Over an item at the page's edge, a button would be out of reach.
    const Vec2 reach = glm::max((rect.ParentRect()->Size() - rect.Size()) / 2.f, Vec2(0));
    // If the parent is 600 wide and the pop-up 200, the reach is 200 to either side. A pop-up
    // larger than its parent gets a reach of 0 and stays at its anchor.
    rect.SetAnchoredPosition(glm::clamp(rect.AnchoredPosition(), -reach, reach));
}

Task HighlightedEquipmentItemView::HideOnTouch() {
    // The touch that opened the pop-up must not close it in the same frame.
    co_await NextFrame();
    while (true) {
        co_await WaitUntil([] { return Input::Get().Pointer().IsDown; });
        // A button must not vanish from under a slow finger.
        co_await WaitWhile([this] { return ActionButton().IsPressed() || InfoButton().IsPressed(); });
        Hide();
        // Hide returns early while CanHide is false and leaves this routine running; the wait
        // keeps the loop from spinning within one frame.
        co_await NextFrame();
    }
}

SceneObject& HighlightedEquipmentItemView::StopAnimations() {
    SceneObject& background = _settings.Card.Background->Object();
    // The scaling runs on the background and the fade on the canvas group, so each has to be
    // stopped by its own target.
    Tweens::Kill(&background);
    Tweens::Kill(_settings.CanvasGroup.Get());
    return background;
}

}  // namespace ui
