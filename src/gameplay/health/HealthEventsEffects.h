#pragma once

#include "engine/math/Color.h"
#include "foundation/vibration/VibrationsUtility.h"
#include "gameplay/health/Health.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

/// What is seen, heard and felt when a health is hit or dies. Each reaction is off unless it is given.
class HealthEventsEffects final : public Component {
public:
    struct Settings {
        Ref<gameplay::Health> Health;
        /// The meshes on and under this object flash in HitColor, as strongly as its alpha says.
        Ref<SceneObject> Meshes;
        Color HitColor{1, 1, 1, 0.85f};
        Ref<ParticleSystem> HitParticle;
        const AudioData* OnHitClip = nullptr;
        HapticPattern OnHitVibration = HapticPattern::None;
        HapticPattern OnDiedVibration = HapticPattern::None;
    };
    explicit HealthEventsEffects(const Settings& settings) : _settings(settings) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDamaged();
    Task ColorizeMeshes();
    void ShowTint(float strength);

    Settings _settings;
    Ref<AudioPlayer3D> _audioPlayer3D;
    const VibrationsUtility* _vibrations = nullptr;
    std::vector<Ref<MeshRenderer>> _meshes;
    float _tint = 0;
    TaskScope _colorizing{this};
};

}  // namespace gameplay
