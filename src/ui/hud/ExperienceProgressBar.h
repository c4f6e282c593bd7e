#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

namespace gameplay {
class InRaceRewardHandler;
}

namespace ui {

/// Shows the run's level and the way to the next one.
class ExperienceProgressBar final : public Component {
public:
    static constexpr float FillDuration = 0.2f;

    struct Settings {
        Ref<Text> LevelText;
        Ref<Image> Filling;
        Ref<SceneObject> ExpIcon;
    };
    explicit ExperienceProgressBar(const Settings& settings) : _settings(settings) {}

    /// With the filled fraction.
    Event<float> Updated;

private:
    void Inject(Container& container) override;
    void UpdateLevelText();
    void UpdateFilling();

    Settings _settings;
    Ref<InRaceRewardHandler> _upgradeHandler;
};

/// Moves its element along with the end of the experience bar's filling.
class ExpProgressBarMask final : public Component {
public:
    struct Settings {
        Ref<ExperienceProgressBar> Bar;
        float StartXPos = 0;
        float EndXPos = 655;
        float Offset = 15;
    };
    explicit ExpProgressBarMask(const Settings& settings) : _settings(settings) {}

private:
    void OnStart() override { _settings.Bar->Updated.Subscribe(this, &ExpProgressBarMask::Follow); }
    void Follow(float fraction);

    Settings _settings;
};

}  // namespace ui
