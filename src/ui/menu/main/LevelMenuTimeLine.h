#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/scene/Template.h"
#include "ui/menu/main/LevelPicker.h"

namespace ui {

/// The best run on the selected level: how far it came, which bosses it beat and how long it lasted.
class LevelMenuTimeLine final : public Component {
public:
    struct Settings {
        Ref<LevelPicker> Picker;
        Ref<CanvasGroup> Group;
        Ref<engine::Slider> Slider;
        Ref<Text> RecordText;
        /// Its root is an ActiveSwitcher, whose first object marks a beaten boss. It starts at the slider's left end.
        Template BossMarker;
        Ref<SceneObject> BossesViewsParent;
    };
    explicit LevelMenuTimeLine(Settings settings) : _settings(std::move(settings)) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLevelChanged(const Level& level);
    Task UpdateLevelProgress(Level level);
    /// Shrinks the markers on display away.
    void CheckBossImages(float time);
    void AddBossMarker(float time, bool isBeaten);
    void CountToRecord(float timeRecord);

    Settings _settings;
    Ref<Container> _container;
    const LevelsModelContainer* _levelsModelContainer = nullptr;
    std::vector<Ref<SceneObject>> _bossImages;
    float _prevTimeRecord = 0;
    TaskScope _update{this};
    TaskScope _counter{this};
};

}  // namespace ui
