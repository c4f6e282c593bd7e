#pragma once

#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

/// Switches a car's dust, drift smoke and tyre marks by how hard it drifts.
class CarDriveEffects final : public Component {
public:
    struct Settings {
        Ref<PBMovementCore> MovementCore;
        /// The smoke of a drift to that side.
        Ref<ParticleSystem> LeftUp;
        Ref<ParticleSystem> RightUp;
        /// The dust behind that side, except in a drift to the other.
        Ref<ParticleSystem> LeftDown;
        Ref<ParticleSystem> RightDown;
        std::vector<Ref<TrailRenderer>> DriftsTrails;
        float DriftThreshold = 0.4f;
    };
    explicit CarDriveEffects(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckDriftValue(float value);

    Settings _settings;
};

}  // namespace gameplay
