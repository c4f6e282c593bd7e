#pragma once

#include "engine/scene/Component.h"

namespace services {

class GameStateService;
class IEventAnalytics;

/// Activates the analytics back end and the sender in the application's first frame.
class MetricsService final : public Component {
public:
    struct Settings {
        std::string ApiKey;
        /// More logging, in the back end and in the sender.
        bool IsDebug = false;

        /// The game's own, from assets/config/analytics.json.
        static Settings Load();
    };
    explicit MetricsService(Settings settings) : _settings(std::move(settings)) {}

private:
    void Inject(Container& container) override;
    void OnStart() override;

    Settings _settings;
    Container* _container = nullptr;
    GameStateService* _gameStateService = nullptr;
    IEventAnalytics* _backEnd = nullptr;
};

}  // namespace services
