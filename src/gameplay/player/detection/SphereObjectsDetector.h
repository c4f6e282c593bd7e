#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/Layers.h"
#include "gameplay/player/detection/IDetectable.h"

namespace gameplay {

/// The weapons' eyes: scans a sphere around its object for targets at a fixed period, and answers from the last scan.
/// A target that was destroyed or went back to the pool since is never reported.
class SphereObjectsDetector final : public Component {
public:
    static constexpr size_t Capacity = 100;

    struct Settings {
        /// Seconds between two scans.
        float ScanFrequency = 0.1f;
        /// Grows for good when a query asks for more.
        float Radius = 10;
        LayerMask TargetLayers = Layers::Enemy;
    };
    explicit SphereObjectsDetector(const Settings& settings) : _settings(settings) {}

    float UpdateFrequency() const { return _settings.ScanFrequency; }
    /// Puts the best target, by aim priority and then by distance, into every slot and gives their number.
    /// Gives 0 when there is none or the best one is outside the radius.
    int TryGetSorted(float radius, std::span<Ref<Collider>> nearest);
    /// Gives the number of targets written.
    int GetAllInRadius(float radius, std::span<Ref<Collider>> results);

private:
    struct Detection {
        Ref<Collider> Target;
        Ref<IDetectable> Detectable;
        int Priority = 0;
        float Distance = 0;
    };

    void OnEnable() override { _scanning.Restart(ScanLoop()); }
    void OnDisable() override { _scanning.Cancel(); }

    Task ScanLoop();
    void Scan();
    void Sort();
    /// Widens the scan if need be, forgets what is gone and measures the rest.
    void PrepareQuery(float radius);

    Settings _settings;
    std::vector<Detection> _detections;
    TaskScope _scanning{this};
};

}  // namespace gameplay
