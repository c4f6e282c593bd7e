#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Text.h"
#include "services/consent/GdprService.h"

namespace foundation {
class SceneLoadService;
}

namespace model {
class LevelController;
}

namespace ui {

class TutorController;

/// Runs the loading scene: prepares the level records and a first launch, asks for consent, and goes on to the game.
class LoadSceneController final : public Component {
public:
    struct Settings {
        std::string MenuSceneName;
        Ref<Text> VersionText;
        /// Shown and filled as the loading animation.
        Ref<Slider> LoadingBar;
        float LoadingDuration = 1.2f;
    };
    explicit LoadSceneController(Settings settings) : _settings(std::move(settings)) {}

private:
    static constexpr float FirstLaunchFuel = 30;

    void Inject(Container& container) override;
    void OnStart() override;
    Task ImitateLoading();
    void LoadScene();

    Settings _settings;
    SceneLoadService* _sceneLoadService = nullptr;
    TutorController* _tutor = nullptr;
    const LevelController* _levels = nullptr;
    std::optional<GdprService> _gdprService;
};

}  // namespace ui
