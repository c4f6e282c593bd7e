#pragma once

#include "engine/canvas/controls/Button.h"
#include "foundation/scenes/SceneLoadService.h"
#include "model/counters/CountService.h"
#include "ui/menu/main/LevelPicker.h"

namespace ui {

/// The start button: takes the selected level's price and loads its run.
class LevelLauncher final : public Component {
public:
    struct Settings {
        Ref<engine::Button> Button;
        Ref<Image> NecessaryResourceImage;
        Ref<Text> NecessaryResourceAmountText;
        Ref<LevelPicker> Picker;
        /// The button's look while the level is locked.
        std::string LockedSprite;
    };
    explicit LevelLauncher(Settings settings) : _settings(std::move(settings)) {}

    Event<> Launched;
    /// The level is locked, or its price cannot be paid.
    Event<> Refused;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnStart() override { UpdateButtonView(_settings.Picker->SelectedLevel()); }
    void OnDisable() override;

    void UpdateButtonView(const Level& level);
    bool TryPayFor(const Level& level);
    void StartLevel();

    Settings _settings;
    Ref<SceneLoadService> _sceneLoadService;
    Ref<CountService> _countService;
    const LevelsModelContainer* _levelsModelContainer = nullptr;
};

}  // namespace ui
