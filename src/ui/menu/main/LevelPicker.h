#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/tween/Tween.h"
#include "model/levels/LevelController.h"
#include "model/levels/LevelsModelContainer.h"

namespace ui {

/// Shows one level at a time as a floating island, and steps through them in a ring.
class LevelPicker final : public Component {
public:
    struct Settings {
        Ref<Image> Background;
        Ref<Image> Island;
        Ref<Image> Lock;
        Ref<Text> LevelName;
        /// The background's size delta between two levels, and while the page is out of view.
        Vec2 HiddenBackgroundRect{0};
        float HideDuration = 0.14f;
        float ShowDuration = 0.3f;
    };
    explicit LevelPicker(Settings settings) : _settings(std::move(settings)) {}

    /// Raised whenever a level's pictures are put up, even the same level's.
    Event<const Level&> LevelChanged;

    const Level& SelectedLevel() const { return _levels[_selectedLevelId]; }

    void Show();
    void Hide();
    void ShiftLeft() { Shift(-1); }
    void ShiftRight() { Shift(1); }

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnStart() override { UpdateInfo(); }
    void OnDisable() override { StopTweens(); }

    void Shift(int direction);
    void UpdateInfo();
    void UpdateName();
    void StopTweens();

    Settings _settings;
    std::span<const Level> _levels;
    const LevelsModelContainer* _levelsModelContainer = nullptr;
    size_t _selectedLevelId = 0;
    Vec2 _defaultBackgroundSize{0};
    Vec2 _islandDefaultPosition{0};
    Tween _floating;
    Tween _growing;
    Tween _shiftSequence;
};

}  // namespace ui
