#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// The turret on the car's roof: it turns to its target and kicks at every shot.
class BaseGunView final : public Component {
public:
    struct Settings {
        Ref<SceneObject> RotatableObj;
        /// Squeezed for the recoil.
        Ref<SceneObject> ScalableObject;
        /// May be empty.
        Ref<ParticleSystem> ShotParticle;
        const AudioData* ShotSound = nullptr;
        Ref<SceneObject> ProjectileStart;
    };
    explicit BaseGunView(const Settings& settings) : _settings(settings) {}

    SceneObject& ProjectileStart() const { return *_settings.ProjectileStart; }
    /// Turns to the target at once, so that the next shot leaves the muzzle the right way.
    void SetTarget(Ref<SceneObject> target);
    /// Keeps the turret on its target in every frame, until the scope is cancelled or the view is destroyed.
    void Activate(TaskScope& scope, AudioPlayer3D& player);
    void Shoot();

private:
    static Task KeepAiming(Ref<BaseGunView> view);
    void Aim();

    Settings _settings;
    Ref<SceneObject> _targetTransform;
    Ref<AudioPlayer3D> _audioPlayer;
};

}  // namespace gameplay
