/*
 * Moves two animated hands: one taps by a looping tween, the other steers along a curve computed
 * each frame.
 */
#include "ui/tutorial/overlay/TutorPointer.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/core/Time.h"

namespace ui {

void TutorPointer::Show(Vec2 position, float rotation) {
    Object().SetActive(true);
    Object().SetPositionAndRotation(Vec3(position, 0), AngleAxis(rotation, Axis::Forward));
}

void TutorPointer::OnEnable() {
    // Started on enabling and not in `Show`, which `CharacterView` calls every frame and which
    // would keep restarting the swing.
    _settings.Hand->SetAnchoredPosition(_settings.Swing);
    Tweens::AnchoredMove(*_settings.Hand, Vec2(0), 0.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void TutorPointer::OnDisable() {
    Tweens::Kill(_settings.Hand.Get());
}

void SteeringHand::OnUpdate() {
    constexpr float Speed = 2.2f;
    constexpr Vec2 Reach(92, 44);
    _phase += Speed * Time::DeltaTime();
    // The vertical sine runs twice as fast, which crosses the path at the centre: a phase of π/4
    // gives about (65, 44), π/2 gives (92, 0) and π gives (0, 0).
    RectOf(*this).SetAnchoredPosition(Reach * Vec2(std::sin(_phase), std::sin(2 * _phase)));
}

}  // namespace ui
