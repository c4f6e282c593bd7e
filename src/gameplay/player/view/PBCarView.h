#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

/// Lays a car's visible body on the ground, steers and rolls its wheels and scales its speed lines.
class PBCarView final : public Component {
public:
    struct Settings {
        Ref<PBMovementCore> MovementCore;
        /// Holds the model, with the nodes WheelFrontL, WheelFrontR, WheelRearL and WheelRearR.
        Ref<SceneObject> ViewTransform;
        float MaxForwardWheelsRotation = 32;
        /// May be empty.
        Ref<ParticleSystem> SpeedEffect;
    };
    explicit PBCarView(const Settings& settings) : _settings(settings) {}

    void ForceSetRotation(const Quat& rotation) { _forcedRotation = rotation; }
    void RemoveForcedRotation() { _forcedRotation.reset(); }

private:
    struct Wheel {
        std::string_view Name;
        bool IsSteered;
        Ref<SceneObject> Node;
        /// In degrees.
        float Roll = 0;
    };

    void OnUpdate() override;
    void UpdateSpeedEffect();
    void UpdateView();
    /// Also rolls all four.
    void SetSteeringWheels();

    Settings _settings;
    std::optional<Quat> _forcedRotation;
    std::array<Wheel, 4> _wheels{
        {{"WheelFrontL", true}, {"WheelFrontR", true}, {"WheelRearL", false}, {"WheelRearR", false}}};
};

}  // namespace gameplay
