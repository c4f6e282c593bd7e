/*
 * Plays the opening of a bought chest along a timeline that starts in Show. The chest drops,
 * squashes and shakes, then a delayed callback swaps in the open sprite and launches the reward's
 * view, and the close button grows in last. The three parts run on separate timers, not in one
 * sequence, so their lengths must be kept in step by hand.
 */
#include "ui/shop/ChestOpenDialog.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/controls/Button.h"
#include "engine/di/Container.h"
#include "foundation/objects/DelayedCallback.h"

namespace ui {

void ChestOpenDialog::Inject(Container& container) {
    _container = container;
}

void ChestOpenDialog::Show() {
    constexpr float LaunchDelay = 0.86f;
    DialogView::Show();
    const auto* args = GetArgs<ChestOpenDialogArgs>();
    if (!args) return;

    // The next contents are drawn at once, so that leaving early cannot win the same item again.
    if (const ContentList& pack = args->Purchase->ContentPack(); !pack.empty()) _reward = pack.front();
    // The front item has to be in _reward by now, since this call replaces the pack it came from.
    args->Purchase->UpdateContent();

    const ChestViewSprites& sprites = args->IsForCoolChest ? _settings.CoolChestSprites : _settings.SpecialChestSprites;
    DropChest(sprites);
    // The drop lasts 0.22 + 2 × 0.08 + 0.46 = 0.84 s, so opening at 0.86 s follows just after it.
    // With a longer drop and the same delay, two tweens would scale the chest at once. The sprites
    // are a part of _settings, not a local, so the callback may hold them by reference.
    DelayedCallback::InvokeDelayed([this, &sprites] { OpenChest(sprites); }, LaunchDelay, Object(), true);
    PrepareClaimButton();
}

void ChestOpenDialog::DropChest(const ChestViewSprites& sprites) {
    constexpr float DropHeight = 700;
    _settings.Chest->SetSprite(sprites.Closed);
    _settings.ChestRays->SetColor(sprites.Rays);
    _settings.ChestRays->Object().SetLocalScale(0);

    RectTransform& chest = RectOf(*_settings.Chest);
    // Read before the chest is lifted, as this is where the fall has to end.
    const Vec2 rest = chest.AnchoredPosition();
    chest.SetAnchoredPosition(rest + Vec2(0, DropHeight));
    Sequence(this)
        .Append(Tweens::AnchoredMoveY(chest, rest.y, 0.22f).SetEase(Ease::InQuad))
        .AppendCallback([this] { Dropped.Raise(); })
        .Append(Tweens::Scale(chest.Object(), {1.2f, 0.8f, 1}, 0.08f).SetLoops(2, LoopType::Yoyo))
        .Append(Tweens::ShakeRotation(chest.Object(), {0, 0, 12}, 0.46f, 22))
        .Join(Tweens::Scale(chest.Object(), {1.14f, 0.86f, 1}, 0.46f).SetEase(Ease::InCubic))
        .SetUnscaled();
}

void ChestOpenDialog::OpenChest(const ChestViewSprites& sprites) {
    _settings.Chest->SetSprite(sprites.Open);
    Tweens::Scale(_settings.Chest->Object(), 1, 0.6f).SetEase(Ease::OutElastic).SetUnscaled();
    Tweens::Scale(_settings.ChestRays->Object(), 1, 0.5f).SetEase(Ease::OutBack).SetUnscaled();
    Opened.Raise();
    // There is no reward when the pack was empty; the chest then opens with nothing rising from
    // it.
    if (_reward) _reward->GetUiView(*_container, _settings.Foreground.Get()).Launch();
}

void ChestOpenDialog::PrepareClaimButton() {
    constexpr float ClaimDelay = 1.56f, GrowDuration = 0.25f;
    // The holder grows, since the button's own scale is for its answer to a press.
    SceneObject& holder = *CloseButton().Object().Parent();
    // Only the width starts at zero, so the button unfolds sideways. Its delay counts from Show,
    // which puts it 0.7 s after the chest opens.
    holder.SetLocalScale({0, 1, 1});
    Tweens::Scale(holder, 1, GrowDuration).SetDelay(ClaimDelay).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace ui
