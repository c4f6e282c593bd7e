/*
 * Runs a boss fight as a state machine whose states work on one SharedFields. Inject fills in the
 * services, Setup starts the preview, and from then on the states change through SwitchTo. The
 * boss's death leads through OnDefeated to Close, which OnDisable calls too, so a null
 * _currentState marks an arena that is already closed.
 */
#include "gameplay/enemies/boss/arena/BossEnvironment.h"

#include "engine/di/Container.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

void BossEnvironment::Inject(Container& container) {
    const auto& levelBuilder = container.Resolve<LevelBuilder>();
    _musicPlayer = container.Resolve<AudioService>().MusicPlayer();
    _sharedFields.Hud = levelBuilder.Hud().ItemsVisibilityController();
    _sharedFields.Pool = container.Resolve<ISceneObjectPool>();
    _sharedFields.PauseService = container.Resolve<PauseService>();
    _sharedFields.Player = container.Resolve<PlayerControls>();
    _sharedFields.GameMaster = levelBuilder.GameMaster();
    _sharedFields.StateSwitcher = this;
}

void BossEnvironment::OnCreate() {
    SpawnedBoss().Died.Subscribe(this, &BossEnvironment::OnBossDied);
}

// Only the address of partConfig is kept, so the config must outlive the fight. Enter comes last
// because the preview shares the fields that are filled here.
void BossEnvironment::Setup(const PlanBossPartConfig& partConfig) {
    _sharedFields.PartConfig = &partConfig;
    _sharedFields.BossHealthBar->SetHealth(SpawnedBoss().Health());
    _sharedFields.BossFightUIItemsVisibility->Hide(HudItemType::HealthBar, 0);
    _sharedFields.BossCamera->SetFollow(SpawnedBoss().Transform());
    _sharedFields.BossCamera->SetLookAt(SpawnedBoss().Transform());
    _musicPlayer->ForcePlayTrack(_battleAudioTheme);
    _currentState = &_preview;
    _currentState->Enter();
}

void BossEnvironment::SwitchTo(StateTest isWanted) {
    // The next state is looked up and entered inside the callback, so nothing new begins until the
    // old state reports that its exit is over.
    _currentState->Exit([this, isWanted] {
        const std::array<IState*, 3> states{&_preview, &_awaitPlayer, &_battle};
        const auto wanted = std::ranges::find_if(states, [&](const IState* state) { return isWanted(*state); });
        if (wanted == states.end()) throw std::logic_error("An arena has no such state");
        _currentState = *wanted;
        _currentState->Enter();
    });
}

void BossEnvironment::OnBossDied(const DieArgs& args) {
    // The plan does not wait for a part that it stops, so the arena must be gone before the next part starts.
    if (args.KilledBy == DamageDealerType::Spawner) {
        OnDefeated();
    } else {
        StartRoutine(ReportDefeatSoon());
    }
}

Task BossEnvironment::ReportDefeatSoon() {
    co_await Delay(0.005);
    OnDefeated();
}

void BossEnvironment::OnDefeated() {
    // Closing first means that whoever hears Defeated finds the HUD and the music already given
    // back.
    Close();
    Defeated.Raise();
}

void BossEnvironment::Close() {
    if (!_currentState) return;
    // The field is null before Exit runs, so a nested or second Close returns at once. The empty
    // callback means that no state follows.
    std::exchange(_currentState, nullptr)->Exit({});
    if (_musicPlayer) _musicPlayer->DisableForcedTrack();
    if (_sharedFields.Hud) _sharedFields.Hud->ShowAll();
}

}  // namespace gameplay
