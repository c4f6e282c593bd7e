/*
 * Lays timed points as the object moves, drops them from the front of the queue once they expire,
 * and draws one ribbon for each unbroken run. A cleared _isAttached makes the next point start a
 * new run.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::SetEmitting(bool isEmitting) {
    _settings.IsEmitting = isEmitting;
    if (!isEmitting) _isAttached = false;
}

void TrailRenderer::Clear() {
    _points.clear();
    _isAttached = false;
}

float TrailRenderer::LifeAt(int index) const {
    return InverseLerp(0, _settings.Time, static_cast<float>(Time::Now() - _points.at(index).Birth));
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // Expiry below runs even when not emitting, so a trail that was stopped still dies away.
    if (_settings.IsEmitting) LayPoint();
    while (!_points.empty() && Time::Now() - _points.front().Birth >= _settings.Time) _points.pop_front();
}

void TrailRenderer::LayPoint() {
    const Vec3 position = Object().Position();
    const bool continues = _isAttached && !_points.empty();
    // Measured between positions of the object, not of the offset points, so that trails with
    // different offsets lay theirs in the same frame.
    if (continues && glm::distance(position, _laidAt) < _settings.MinVertexDistance) return;
    _laidAt = position;
    _points.push_back({Object().TransformPoint(_settings.Offset), Time::Now(), !continues});
    _isAttached = true;
}

void TrailRenderer::Submit(DrawList& list) const {
    if (_points.empty() || _settings.Time <= 0) return;

    std::vector<RibbonPoint> ribbon;
    const auto add = [&](const Vec3& position, double birth) {
        const float life = static_cast<float>(Time::Now() - birth) / _settings.Time;
        Color tint = _settings.ColorOverLife.At(life);
        tint.A *= _settings.Opacity.At(life);
        ribbon.push_back({position, _settings.Width * _settings.WidthOverLife.At(life), tint});
    };
    // A temporary point of age 0 joins the newest laid point to the object, unless it would only
    // duplicate it.
    if (const Vec3 head = Object().TransformPoint(_settings.Offset); _isAttached && head != _points.back().Position)
        add(head, Time::Now());
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) {
        add(point->Position, point->Birth);
        // Going from newest to oldest, a point after a gap is the last of its run, so it is added
        // before the run is drawn.
        if (!point->FollowsGap) continue;
        DrawRibbon(list, _settings.Style, ribbon);
        ribbon.clear();
    }
    // Holds the oldest run if its first point has expired; otherwise it is empty and nothing is
    // drawn.
    DrawRibbon(list, _settings.Style, ribbon);
}

}  // namespace engine
