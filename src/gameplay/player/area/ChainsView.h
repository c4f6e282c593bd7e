#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/Layers.h"

namespace gameplay {

/// A ball on a chain, whose bodies are this object's children. It damages what the ball overlaps in every physics step.
class ChainsView final : public Component {
public:
    struct Settings {
        Ref<SphereCollider> ChainBall;
        LayerMask TargetLayers = Layers::Enemy;
        Ref<Rigidbody> BallBody;
        /// A ball that is faster than this does no harm.
        float BallForceThreshold = 6;
        /// Where the chain hangs on the car; this object stands there in the template.
        Ref<SceneObject> Hitch;
        /// May be empty.
        Template HitEffect;
    };
    explicit ChainsView(const Settings& settings) : _settings(settings) {}

    void SetSpecs(float damage) { _damage = damage; }
    void SetPause(bool isPaused) { _isPaused = isPaused; }
    /// While it is a trigger, the ball catches on nothing.
    void SetColliderActivity(bool isTrigger);

private:
    struct Piece {
        Ref<Rigidbody> Body;
        /// From the hitch, with the chain laid out straight.
        Vec3 RestPosition;
    };

    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override { StartRoutine(ActivateChains()); }

    Task ActivateChains();
    void CheckCollide();
    bool IsTornAway() const;
    void LayOut();

    Settings _settings;
    Ref<ISceneObjectPool> _scenePool;
    std::vector<Piece> _pieces;
    float _length = 0;
    float _damage = 0;
    bool _isPaused = false;
    double _nextEffectTime = 0;
};

}  // namespace gameplay
