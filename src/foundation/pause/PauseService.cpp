/*
 * Works out from a request flag and a list of holders whether the game is paused, and tells the
 * handlers when that changes. Pause, Continue, Hold and Release change only those inputs and then
 * call Refresh, which starts or ends the pause. A handler may call back into the service while it
 * is told, so both loops stop once a newer switch has begun.
 */
#include "foundation/pause/PauseService.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace foundation {
namespace {

// Takes the Ref by value, because the call may change the handler list and so invalidate a
// reference into it.
void Tell(Ref<IPauseHandler> handler, bool isPaused) {
    if (handler) Guarded([&] { handler->SetPaused(isPaused); });
}

}  // namespace

PauseService::PauseService() {
    // The new scene's objects read the clock while they are built, before the scene counts as loaded.
    World::Get<Scenes>().LevelClockRestarted.Subscribe(this, &PauseService::RestartClock);
}

void PauseService::Register(Ref<IPauseHandler> handler) {
    _handlers.push_back(handler);
}

void PauseService::UnRegister(const Ref<IPauseHandler>& handler) {
    const auto found = std::ranges::find(_handlers, handler.GetLifeline(), &Ref<IPauseHandler>::GetLifeline);
    if (found == _handlers.end()) return;
    // Keeps a running announcement in step: if entry 3 is next and entry 1 goes, the untold
    // handler now stands at 2.
    if (std::cmp_less(found - _handlers.begin(), _nextToPause)) --_nextToPause;
    _handlers.erase(found);
}

void PauseService::Pause() {
    _isPauseRequested = true;
    Refresh();
}

void PauseService::Continue() {
    _isPauseRequested = false;
    Refresh();
}

void PauseService::Hold(const Tracked* holder) {
    // A holder that holds twice is listed twice, but one Release removes both entries.
    _holders.push_back(holder);
    Refresh();
}

void PauseService::Release(const Tracked* holder) {
    std::erase(_holders, holder);
    Refresh();
}

void PauseService::Refresh() {
    const bool shouldPause = _isPauseRequested || !_holders.empty();
    if (shouldPause == _isPaused) return;
    if (shouldPause) {
        BeginPause();
    } else {
        EndPause();
    }
}

void PauseService::BeginPause() {
    // Set before the handlers are told, so that a Continue from one of them finds a pause to end.
    _isPaused = true;
    _pauseStartTime = Time::SinceLevelLoad();
    _lastPauseStartTime = Time::UtcTicks();

    const uint32_t thisSwitch = ++_switches;
    // Goes by index through the live list, so a handler registered meanwhile is told as well.
    _nextToPause = 0;
    while (_switches == thisSwitch && _nextToPause < _handlers.size()) Tell(_handlers[_nextToPause++], true);
}

void PauseService::EndPause() {
    _totalOnPauseTime += Time::SinceLevelLoad() - _pauseStartTime;
    _isPaused = false;

    const uint32_t thisSwitch = ++_switches;
    // Goes through a copy, so handlers may register or unregister during the calls; one registered
    // meanwhile is not told.
    for (const auto& handler : std::vector(_handlers)) {
        if (_switches != thisSwitch) break;
        Tell(handler, false);
    }
}

void PauseService::SwitchPauseState() {
    // While only a holder keeps the game paused, this calls Continue and the pause stays.
    if (_isPaused) {
        Continue();
    } else {
        Pause();
    }
}

float PauseService::GetTimeInLastPause() const {
    return static_cast<float>(Time::UtcTicks() - _lastPauseStartTime) / Time::TicksPerSecond;
}

void PauseService::RestartClock() {
    _totalOnPauseTime = 0;
    // A pause that lasts across the restart is then counted from 0 on the new clock, not from a
    // time on the old one.
    _pauseStartTime = 0;
    std::erase(_handlers, Ref<IPauseHandler>());
}

}  // namespace foundation
