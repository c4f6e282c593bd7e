#pragma once

#include "gameplay/player/abilities/AbilityBase.h"

namespace gameplay {

class InteractiveObjectBase;

/// Collects the pick-ups within its group's CastRadius, in every frame while it is active.
class InteractiveObjectsDetector final : public AbilityBase {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::Magnet;
        LayerMask Layers;
    };
    explicit InteractiveObjectsDetector(Settings settings) : AbilityBase(settings.Id), _layerMask(settings.Layers) {}

    void UpdateProperties() override;

    /// Raised when a pick-up that this detector reached has taken effect.
    Event<InteractiveObjectBase&> IoCollected;

private:
    static constexpr size_t MostPerFrame = 10;

    void Activate() override { _isDetecting = true; }
    void Deactivate() override { _isDetecting = false; }
    void OnUpdate() override;
    void Detect();
    void Collect(InteractiveObjectBase& object);

    LayerMask _layerMask;
    float _detectRadius = 0;
    bool _isDetecting = false;
};

}  // namespace gameplay
