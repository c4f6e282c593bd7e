/*
 * Answers a hit with a particle, a sound, a vibration and a mesh flash, and a death with a
 * vibration, by listening to the health's events while enabled. The flash is a task that a new hit
 * restarts; _tint outlives the task and tells the new one how strong the colour already is.
 */
#include "gameplay/health/HealthEventsEffects.h"

#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace gameplay {
namespace {

constexpr float TintFadeTime = 0.1f;

}  // namespace

void HealthEventsEffects::Inject(Container& container) {
    _audioPlayer3D = container.Resolve<AudioService>().Player3D();
    _vibrations = &container.Resolve<VibrationsUtility>();
}

void HealthEventsEffects::OnEnable() {
    _settings.Health->Damaged.Subscribe(this, &HealthEventsEffects::OnDamaged);
    _settings.Health->Died.Subscribe(this, [this] { _vibrations->Vibrate(_settings.OnDiedVibration); });
}

void HealthEventsEffects::OnDisable() {
    _settings.Health->Damaged.Unsubscribe(this);
    _settings.Health->Died.Unsubscribe(this);
    // The cancelled flash can no longer fade itself out, so the tint is cleared by hand.
    _colorizing.Cancel();
    ShowTint(0);
}

void HealthEventsEffects::OnDamaged() {
    if (_settings.HitParticle) _settings.HitParticle->Restart();
    if (_settings.Meshes) _colorizing.Restart(ColorizeMeshes());
    _audioPlayer3D->Play(_settings.OnHitClip, Object());
    _vibrations->Vibrate(_settings.OnHitVibration);
}

Task HealthEventsEffects::ColorizeMeshes() {
    // Looked up for each hit, since a car changes its turret.
    if (_tint == 0) {
        // A flash that cuts another short starts above zero and keeps the old list, so the meshes
        // already tinted are faded back.
        const std::vector<MeshRenderer*> meshes = _settings.Meshes->GetAllInChildren<MeshRenderer>();
        _meshes.assign(meshes.begin(), meshes.end());
    }
    for (const float target : {1.f, 0.f}) {
        while (_tint != target) {
            // At 0.02 s a frame the step is 0.2: about five frames up and five back.
            ShowTint(MoveTowards(_tint, target, Time::DeltaTime() / TintFadeTime));
            co_await NextFrame();
        }
    }
}

void HealthEventsEffects::ShowTint(float strength) {
    _tint = strength;
    for (const Ref<MeshRenderer>& mesh : _meshes) {
        if (mesh) mesh->SetFlash(_settings.HitColor.WithAlpha(_settings.HitColor.A * strength));
    }
}

}  // namespace gameplay
