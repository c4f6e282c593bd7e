#pragma once

#include "engine/render/effects/TrailRenderer.h"
#include "foundation/pause/PauseService.h"

namespace gameplay {

/// Two burning tyre tracks, which hurt the enemies on the band between them at every tick.
class FireTrail final : public Component {
public:
    struct Settings {
        /// The first two are the tracks; they must lay their points together.
        std::vector<Ref<TrailRenderer>> FireTrails;
    };
    explicit FireTrail(Settings settings) : _fireTrails(std::move(settings.FireTrails)) {}

    /// Hangs it on `parent` and lights it. `endCallback` comes when the fire has gone out.
    void Setup(PauseService& pauseService, SceneObject& parent, float damageFrequency, float damage, float burnDuration,
               std::function<void()> endCallback);
    void ChangeTrailEmit(bool status);
    /// Lets the tracks shrink away, then destroys the object.
    void ResetTrails();

private:
    Task StartBurning(float damageFrequency);
    Task BurnOut();
    void ApplyDamage();
    void SetTrailTime(float seconds);

    std::vector<Ref<TrailRenderer>> _fireTrails;
    Ref<PauseService> _pauseService;
    float _damage = 0;
    float _burnDuration = 0;
    std::function<void()> _endCallback;
    TaskHandle _burnRoutine;
};

}  // namespace gameplay
