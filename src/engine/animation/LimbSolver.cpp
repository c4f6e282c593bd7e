#include "engine/animation/LimbSolver.h"

namespace engine {

void LimbSolver::OnLateUpdate() {
    SceneObject& upper = *_settings.Upper;
    SceneObject& lower = *_settings.Lower;
    const Vec3 root = upper.Position();
    const Vec3 target = _settings.Target->Position();
    const float upperLength = glm::distance(root, lower.Position());
    const float lowerLength = glm::distance(lower.Position(), _settings.Tip->Position());
    const float reach = glm::distance(root, target);
    if (reach * upperLength < 1e-6f) return;

    // The law of cosines gives the angle at the root; a target out of reach straightens the limb.
    const float cosine =
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach);
    const float lift = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    upper.SetRotation(LookRotation(target - root) * AngleAxis(-lift, Axis::Right));
    const Vec3 toTarget = target - lower.Position();
    lower.SetRotation(LookRotation(toTarget, glm::cross(toTarget, upper.Right())));
}

}  // namespace engine
