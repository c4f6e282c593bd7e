/*
 * Fills a list of detections by a periodic overlap query and answers from that list. Both queries
 * go through PrepareQuery first, which drops lost targets and measures the others where they are
 * now, while new arrivals wait for the next scan. Scan orders the list by distance and
 * TryGetSorted reorders that same list by priority, so GetAllInRadius takes whichever order it
 * finds.
 */
#include "gameplay/player/detection/SphereObjectsDetector.h"

#include "engine/physics/Physics.h"

namespace gameplay {

int SphereObjectsDetector::TryGetSorted(float radius, std::span<Ref<Collider>> nearest) {
    PrepareQuery(radius);
    Sort();
    if (_detections.empty() || _detections.front().Distance > radius) return 0;
    std::ranges::fill(nearest, _detections.front().Target);
    return static_cast<int>(nearest.size());
}

int SphereObjectsDetector::GetAllInRadius(float radius, std::span<Ref<Collider>> results) {
    PrepareQuery(radius);
    size_t count = 0;
    for (const Detection& detection : _detections) {
        // Distances were measured anew without sorting, so one that is too far does not end the
        // search: a nearer one may follow.
        if (count < results.size() && detection.Distance <= radius) results[count++] = detection.Target;
    }
    return static_cast<int>(count);
}

Task SphereObjectsDetector::ScanLoop() {
    while (true) {
        Scan();
        co_await Delay(_settings.ScanFrequency);
    }
}

void SphereObjectsDetector::Scan() {
    std::array<Collider*, Capacity> buffer;
    _detections.clear();
    for (Collider* collider :
         Physics::OverlapSphere(Object().Position(), _settings.Radius, _settings.TargetLayers, buffer)) {
        if (IDetectable* detectable = collider->Object().Get<IDetectable>())
            _detections.push_back(
                {collider, detectable, 0, glm::distance(Object().Position(), collider->WorldCentre())});
    }
    // A weapon that takes only the first few would otherwise always strike the same side of the car.
    std::ranges::sort(_detections, {}, &Detection::Distance);
}

void SphereObjectsDetector::Sort() {
    // By insertion, which keeps equals in their order and allocates nothing.
    const auto rank = [](const Detection& detection) { return std::pair(-detection.Priority, detection.Distance); };
    // What lies before next is already in order, and the rotation moves next behind its equals
    // there. Priority 2 at distance 9 ranks as (-2, 9) and so comes before priority 1 at distance
    // 3, (-1, 3).
    for (auto next = _detections.begin(); next != _detections.end(); ++next)
        std::rotate(std::ranges::upper_bound(_detections.begin(), next, rank(*next), {}, rank), next, next + 1);
}

void SphereObjectsDetector::PrepareQuery(float radius) {
    // The old list knows nothing beyond the smaller sphere, so the wider one is scanned at once.
    if (radius > _settings.Radius) {
        _settings.Radius = radius;
        Scan();
    }
    // Must come before the loop below, which dereferences Detectable.
    std::erase_if(_detections, [](const Detection& detection) {
        return !detection.Detectable || !detection.Target || !detection.Target->IsActiveAndEnabled();
    });
    const Vec3 centre = Object().Position();
    for (Detection& detection : _detections) {
        detection.Priority = detection.Detectable->AimPriority();
        detection.Distance = glm::distance(centre, detection.Detectable->Transform().Position());
    }
}

}  // namespace gameplay
