/*
 * Plays an optional sound and a chosen motion when its event is raised. Play ends the previous
 * motion, then starts the one that Move builds; for None that is an empty tween.
 */
#include "ui/widgets/effects/Reaction.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/di/Container.h"

namespace ui {

void Reaction::Inject(Container& container) {
    _audio = container.TryResolve<AudioService>();
}

void Reaction::Play() {
    if (_audio && !_settings.Sound.empty()) _audio->Player().PlaySound(Sound(_settings.Sound));
    // Completed, not just killed, so that a shake repeated early does not start off centre.
    _motion.Complete();
    _motion = Move().SetUnscaled();
}

Tween Reaction::Move() {
    SceneObject& object = Object();
    switch (_settings.Move) {
        case Motion::None: break;
        case Motion::Shake: return Tweens::ShakePosition(object, {14, 0, 0}, 0.4f, 24);
        case Motion::Bounce:
            object.SetLocalScale(1);
            // Two yoyo loops go up to 1.15 and back to 1, in 0.22 s altogether.
            return Tweens::Scale(object, 1.15f, 0.11f).SetLoops(2, LoopType::Yoyo);
        case Motion::Present:
            return Sequence(this)
                .Append(Tweens::Scale(object, 1.3f, 0.25f).SetEase(Ease::OutBack))
                .AppendInterval(0.5f)
                .Append(Tweens::Scale(object, 0, 0.2f).SetEase(Ease::InBack));
        case Motion::Burst: {
            constexpr float Duration = 0.6f;
            // Burst needs a Graphic on the object. Alpha and scale are set anew because the last
            // burst left the picture faded out at full size.
            Graphic& picture = object.Require<Graphic>();
            picture.SetAlpha(1);
            object.SetLocalScale(0.4f);
            return Sequence(this)
                .Append(Tweens::Scale(object, 1, Duration).SetEase(Ease::OutCubic))
                .Join(Tweens::Fade(picture, 0, Duration).SetEase(Ease::InQuad));
        }
    }
    return {};
}

}  // namespace ui
