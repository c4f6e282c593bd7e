#pragma once

#include "engine/async/Task.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/enemies/IEnemy.h"

namespace gameplay {

/// Runs one part of the game plan. It outlives its part, because its enemies may.
class PartMaster : public Tracked, public IPauseHandler {
public:
    explicit PartMaster(PauseService& pauseService) : _pauseService(pauseService) { pauseService.Register(this); }

    /// Ends when the part does, also after Stop. A forced stop of the plan cancels it, and an error ends the plan.
    virtual Task StartAsync() = 0;
    /// Kills what the part has spawned and ends it.
    virtual void Stop() = 0;
    /// Kills the part's wave enemies; a boss is not one.
    virtual void KillLivingEnemies(bool /*spawnIo*/, DamageDealerType /*killedBy*/) {}

    void SetPaused(bool isPaused) override { _isPaused = isPaused; }
    bool IsPaused() const { return _isPaused; }
    void Dispose() { _pauseService.UnRegister(this); }

    /// Whether the part may spawn.
    bool IsEnabled = false;
    Event<IEnemy&> EnemyDead;

protected:
    PauseService& Pause() const { return _pauseService; }
    void OnEnemyDied(IEnemy& enemy) { EnemyDead.Raise(enemy); }

private:
    PauseService& _pauseService;
    bool _isPaused = false;
};

}  // namespace gameplay
