#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "foundation/pause/PauseService.h"

namespace gameplay {

/// Smashes the prop that a beam has hit, if it is one.
bool TryBurnProp(const CastHit& hit, LayerMask destructibleObjectMask);

/// One beam of a spinning laser. While it is shown it hurts what it touches, at a limited rate.
class LaserView final : public Component {
public:
    struct Settings {
        /// Its points are local.
        Ref<engine::LineRenderer> LineRenderer;
        LayerMask DestructibleObjectMask;
    };
    explicit LaserView(Settings settings) : _settings(settings) {}

    /// Leaves it hidden.
    void Setup(PauseService& pauseService, float length, float shotCooldown, LayerMask targetLayerMask, float damage);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    void OnUpdate() override { Shoot(); }
    void Shoot();

    Settings _settings;
    Ref<PauseService> _pauseService;
    float _length = 0;
    float _shotCooldown = 0;
    LayerMask _layerMask;
    float _damage = 0;
    float _lastShootTime = 0;
};

}  // namespace gameplay
