#pragma once

#include "gameplay/run/hud/ItemsVisibilityController.h"
#include "kit/signalbus/ISignalBusService.h"
#include "model/levels/LevelController.h"

namespace gameplay {

/// The root of a run's HUD: what the run sees of it, and where its widgets find the level.
class InRaceHud final : public Component {
public:
    struct Settings {
        Ref<gameplay::ItemsVisibilityController> ItemsVisibilityController;
    };
    explicit InRaceHud(Settings settings) : _settings(settings) {}

    /// The level builder calls it before the widgets' OnStart.
    void Setup(const Level& level, ISignalBusService& signalBusService) {
        _currentLevel = level;
        _signalBusService = signalBusService;
    }

    gameplay::ItemsVisibilityController& ItemsVisibilityController() const {
        return *_settings.ItemsVisibilityController;
    }
    const Level& CurrentLevel() const { return _currentLevel.value(); }
    ISignalBusService& SignalBusService() const { return *_signalBusService; }

private:
    Settings _settings;
    std::optional<Level> _currentLevel;
    Ref<ISignalBusService> _signalBusService;
};

}  // namespace gameplay
