#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "foundation/pause/IPauseHandler.h"

namespace foundation {

/// The cooperative pause: tells its handlers, and keeps clocks that leave paused time out. The time scale is untouched.
class PauseService : public Tracked {
public:
    PauseService();

    /// A handler registered twice is told twice; a destroyed one is forgotten.
    void Register(Ref<IPauseHandler> handler);
    void UnRegister(const Ref<IPauseHandler>& handler);

    void Pause();
    void Continue();
    void SwitchPauseState();
    /// Keeps the game paused until the same holder releases it, whoever calls Continue meanwhile.
    void Hold(const Tracked* holder);
    /// The game goes on unless it is paused or held by somebody else.
    void Release(const Tracked* holder);
    bool IsPaused() const { return _isPaused; }

    float DeltaTime() const { return _isPaused ? 0 : Time::DeltaTime(); }
    float FixedDeltaTime() const { return _isPaused ? 0 : Time::FixedDeltaTime; }
    /// Only finished pauses are left out: it rises during a pause and drops back when that ends.
    float TimeSinceLevelLoadWithoutPauseTime() const { return Time::SinceLevelLoad() - _totalOnPauseTime; }
    /// Wall-clock seconds since the last pause began.
    float GetTimeInLastPause() const;

private:
    void Refresh();
    void BeginPause();
    void EndPause();
    void RestartClock();

    std::vector<Ref<IPauseHandler>> _handlers;
    /// While a pause is announced, the index of the next handler to tell.
    size_t _nextToPause = 0;
    /// Counts the pauses and continues, so that one can tell when a handler has overtaken it with the other.
    uint32_t _switches = 0;
    std::vector<const Tracked*> _holders;
    bool _isPauseRequested = false;
    bool _isPaused = false;
    float _totalOnPauseTime = 0;
    float _pauseStartTime = 0;
    int64_t _lastPauseStartTime = 0;
};

}  // namespace foundation
