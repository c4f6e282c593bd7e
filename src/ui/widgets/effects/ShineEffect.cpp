/*
 * Moves the streak from one side of its parent to the other, rests and repeats.
 */
#include "ui/widgets/effects/ShineEffect.h"

#include "engine/canvas/layout/RectTransform.h"

namespace ui {

void ShineEffect::OnEnable() {
    constexpr float SweepDuration = 0.7f, Rest = 2;
    RectTransform& streak = RectOf(*this);
    const auto place = [&streak](float side) {
        // A parent 200 wide and a streak 40 high give a path from -120 to 120.
        streak.SetAnchoredPosition({side * (streak.ParentRect()->Size().x + streak.Size().y) / 2, 0});
    };
    place(-1);
    _sweep = Sequence(this)
                 .Append(Tweens::Value(this, -1.f, 1.f, SweepDuration, place).SetEase(Ease::InOutSine))
                 .AppendInterval(Rest)
                 .SetLoops(Tween::Forever);
}

}  // namespace ui
