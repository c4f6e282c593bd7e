#pragma once

#include "gameplay/enemies/boss/arena/ArenaStates.h"
#include "gameplay/run/plan/IBossArena.h"
#include "kit/audio/AudioData.h"
#include "kit/audio/MusicPlayer.h"

namespace gameplay {

/// A boss's arena: shows the intro, waits for the car, then fences the fight in. It can be used any number of times.
class BossEnvironment final : public Component, public IBossArena, public IStateSwitcher {
public:
    struct Settings {
        ArenaParts Parts;
        const AudioData* BattleAudioTheme = nullptr;
    };
    explicit BossEnvironment(Settings settings)
        : _sharedFields{std::move(settings.Parts)}, _battleAudioTheme(settings.BattleAudioTheme) {}

    void Setup(const PlanBossPartConfig& partConfig) override;
    UAIAgentBoss& SpawnedBoss() const override { return *_sharedFields.Boss; }

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void SwitchTo(StateTest isWanted) override;

    void OnBossDied(const DieArgs& args);
    Task ReportDefeatSoon();
    void OnDefeated();
    /// Gives the run back its pause, HUD and music.
    void Close();

    SharedFields _sharedFields;
    const AudioData* _battleAudioTheme;
    BattlePreviewBossState _preview{_sharedFields};
    BattleAwaitPlayerState _awaitPlayer{_sharedFields};
    BattleState _battle{_sharedFields};
    /// Null while the arena is not in use.
    IState* _currentState = nullptr;
    Ref<MusicPlayer> _musicPlayer;
};

}  // namespace gameplay
