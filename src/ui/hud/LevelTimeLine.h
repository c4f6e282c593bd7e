#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/di/Container.h"
#include "foundation/pause/PauseService.h"
#include "foundation/view/ActiveSwitcher.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "gameplay/run/plan/PlanSignals.h"

namespace ui {

/// Shows how many seconds of the level's waves have passed, with a marker for each boss.
class LevelTimeLine final : public Component {
public:
    struct Settings {
        Ref<engine::Slider> Slider;
        /// An ActiveSwitcher: a boss still to come, and a beaten one.
        Template BossImageTemplate;
        Ref<SceneObject> BossesParent;
        Ref<InRaceHud> Hud;
    };
    explicit LevelTimeLine(const Settings& settings) : _settings(settings) {}

private:
    void Inject(Container& container) override;
    void OnStart() override;
    void AddBossMarker(float seconds);
    void OnPartChanged(const OnPartChangeStatus& signal);
    void OnGameOver();
    Task Progress();

    Settings _settings;
    Ref<Container> _container;
    Ref<PauseService> _pauseService;
    std::vector<Ref<ActiveSwitcher>> _bossImages;
    size_t _currentBossIndex = 0;
    TaskScope _progress{this};
};

}  // namespace ui
