#pragma once

#include "engine/physics/Listeners.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pause/PauseService.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "foundation/vibration/VibrationsUtility.h"
#include "gameplay/run/props/CollisionSounds.h"
#include "gameplay/run/props/DestructibleObjectPart.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

class CommonCamera;

/// A prop that breaks when something enters its trigger on screen, and may rebuild itself later.
class DestructibleObject final : public Component, public ITriggerListener, public IPauseHandler {
public:
    enum Actions : unsigned {
        IsRecoverable = 1,
        SpawnParticle = 2,
        SwapMeshes = 4,
        Crumbly = 8,
        PlaySound = 16,
        HaveSlowSound = 32,
        SetActiveObjects = 64,
        DestructIntoParts = 128,
        PlayVibration = 256,
    };

    struct MeshSwap {
        Ref<MeshRenderer> Renderer;
        MeshPtr DefaultMesh;
        MeshPtr DestructedMesh;
    };

    struct Settings {
        /// Flags from Actions.
        unsigned Actions = 0;
        float RecoverDelay = 1;
        CollisionSounds Sounds;
        Template ParticleTemplate;
        /// The prop's own place when empty.
        Ref<SceneObject> DestroyParticlePosition;
        std::vector<MeshSwap> SwappingMeshes;
        /// Loose pieces, each with a body that is kinematic while the prop stands.
        std::vector<Ref<Collider>> CrumblyObjects;
        /// Hidden while the prop is broken.
        std::vector<Ref<SceneObject>> ActivityChangedObjects;
        std::vector<Template> PartsTemplates;
        HapticPattern VibrationType = HapticPattern::LightImpact;
    };
    explicit DestructibleObject(Settings settings);

    bool IsDestructed() const { return _isDestructed; }
    bool IsVisible() const;
    /// Breaks it as the player would, and pushes its loose pieces even if it was broken already.
    void DestructWithImpulse(const Vec3& impulse);
    /// Holds its flying pieces. It listens to the pause only while it is broken.
    void SetPaused(bool isPaused) override;

private:
    struct CrumblyObjectData {
        Ref<Rigidbody> Body;
        Vec3 DefaultLocalPosition;
        Quat DefaultLocalRotation;
    };

    void Inject(Container& container) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider* other) override;

    bool Has(Actions action) const { return (_settings.Actions & action) != 0; }
    /// `culprit` is null when nothing ran into the prop.
    void Destruct(Layer triggerLayer, const Collider* culprit);
    void PlayParticle();
    void Crumble(const Vec3& blow);
    void SpawnParts(const Vec3& blow);
    void PlayCollisionSound(const Collider* culprit);
    void SetMainRenderersEnabled(bool isEnabled);

    Task Recover();
    void GrowBack();
    Task ClearPartsAway();

    Settings _settings;
    std::vector<CrumblyObjectData> _crumblyObjectsData;
    std::vector<Ref<Renderer>> _mainObjectRenderers;
    std::vector<Ref<DestructibleObjectPart>> _destructibleObjectParts;
    Vec3 _defaultLocalScale{1};
    int _triggersInside = 0;
    bool _isDestructed = false;

    Ref<Collider> _currentCollider;
    Ref<ISceneObjectPool> _objectsPool;
    Ref<AudioPlayer3D> _audioPlayer;
    Ref<PauseService> _pauseService;
    Ref<CommonCamera> _camera;
    const VibrationsUtility* _vibrations = nullptr;
};

}  // namespace gameplay
