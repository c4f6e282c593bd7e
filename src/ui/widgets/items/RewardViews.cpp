/*
 * Plays a reward's entrance and then reveals its name. Launch starts the rise, whose completion
 * calls ShowName; an equipment name fades in, while a resource name grows from scale 0. The reward
 * must be set before Launch, because the name is read from it.
 */
#include "ui/widgets/items/RewardViews.h"

#include "engine/canvas/CanvasTweens.h"

namespace ui {

Tween RewardEntrance::Play(RectTransform& rect) const {
    constexpr Vec2 Start(0, 133.5f);
    constexpr float StartScale = 0.75f, EndHeight = 380, Duration = 0.5f;
    rect.SetAnchoredPosition(Start);
    rect.Object().SetLocalScale(StartScale);
    // Height and scale run together for 0.5 s, from 133.5 to 380 and from 0.75 to 1, each along
    // its own curve.
    return Sequence(&rect)
        .Append(Tweens::AnchoredMoveY(rect, EndHeight, Duration).SetEase(AnchoredPosYCurve))
        .Join(Tweens::Scale(rect.Object(), 1, Duration).SetEase(ScaleCurve))
        .SetUnscaled();
}

void RewardEquipmentView::Launch() {
    _settings.Entrance.Play(Rect()).OnComplete([this] { ShowName(); });
}

void RewardEquipmentView::ShowName() {
    _settings.NameText->SetTerm(AttachedEquipment()->EquipmentNameTerm());
    Tweens::Fade(*_settings.NameText, 1, 0.25f).SetEase(Ease::Linear).SetUnscaled();
}

void RewardCountableView::Launch() {
    _settings.Entrance.Play(Rect()).OnComplete([this] { ShowName(); });
}

void RewardCountableView::ShowName() {
    _settings.NameText->SetTerm(Countable()->NameKey);
    Tweens::Scale(_settings.NameText->Object(), 1, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace ui
