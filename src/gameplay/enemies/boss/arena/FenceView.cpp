/*
 * Rebuilds the fence's sections each time it is enabled and lets them rise one after another.
 */
#include "gameplay/enemies/boss/arena/FenceView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace gameplay {

namespace {

constexpr float RiseTime = 0.35f;
/// Between one section and the next.
constexpr float RiseDelay = 0.03f;

}  // namespace

void FenceView::OnEnable() {
    const float length = Object().LocalScale().x;
    const float count = std::max(std::round(length / _settings.SectionLength), 1.f);

    // Sections from an earlier use would otherwise pile up.
    Object().DestroyChildren();
    for (float i = 0; i < count; ++i) {
        // Positions are shares of the stretched parent. With length 10 and SectionLength 3, count
        // is 3, x is -1/3, 0 and 1/3, and each section covers 3.33 units.
        const float x = (i + 0.5f) / count - 0.5f;
        SceneObject& section = Object().AddChild("Section", {x, -_settings.Height, 0});
        section.SetLocalScale({1 / (count * _settings.SectionLength), 1, 1});
        section.Add<MeshRenderer>({.Mesh = _settings.Section});
        Tweens::LocalMove(section, {x, 0, 0}, RiseTime).SetEase(Ease::OutBack).SetDelay(i * RiseDelay);
    }
}

}  // namespace gameplay
