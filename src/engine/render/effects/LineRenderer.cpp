/*
 * Turns the given points into a ribbon each frame: Path places them in the world and adds the
 * kinks, then Submit gives every point its width and hands the row to DrawRibbon.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/effects/Dice.h"

namespace engine {

namespace {
constexpr float JumpsPerSecond = 24;
constexpr float KinkSpacing = 0.7f;
constexpr float FlickerSpeed = 55;
}  // namespace

std::vector<Vec3> LineRenderer::Path() const {
    // The seed changes 24 times a second, so frames within one such step get the same kinks.
    Dice dice(static_cast<uint32_t>(Time::SinceLevelLoad() * JumpsPerSecond));
    std::vector<Vec3> path;
    for (const Vec3& given : _settings.Points) {
        const Vec3 point = _settings.IsLocal ? Object().TransformPoint(given) : given;
        if (_settings.Jitter > 0 && !path.empty()) {
            // A copy, because adding kinks may move the vector's storage.
            const Vec3 from = path.back();
            // A distance of 2 gives 3 pieces and so 2 kinks; up to 0.7 gives none. The given
            // points themselves are never displaced.
            const float pieces = std::ceil(glm::distance(from, point) / KinkSpacing);
            for (float kink = 1; kink < pieces; ++kink)
                path.push_back(glm::mix(from, point, kink / pieces) + dice.Direction() * _settings.Jitter);
        }
        path.push_back(point);
    }
    return path;
}

void LineRenderer::Submit(DrawList& list) const {
    const std::vector<Vec3> path = Path();
    // A single point would also make the division below one by zero.
    if (path.size() < 2) return;

    const float flicker = 1 + _settings.Flicker * std::sin(Time::SinceLevelLoad() * FlickerSpeed);
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : path) {
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(path.size() - 1);
        const float width = glm::mix(_settings.StartWidth, _settings.EndWidth.value_or(_settings.StartWidth), along);
        ribbon.push_back({point, width * flicker, _settings.Tint});
    }
    DrawRibbon(list, _settings.Style, ribbon);
}

}  // namespace engine
