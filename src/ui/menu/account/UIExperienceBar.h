/*
 * Adds a level text and a bounce to the plain progress bar, and remembers between updates what was
 * shown last.
 */
#pragma once

#include "model/experience/PlayerExperience.h"
#include "ui/menu/account/UIProgressBar.h"

namespace ui {

/// Shows the account level, and the experience gathered within it.
class UIExperienceBar final : public UIProgressBar {
public:
    struct Settings {
        UIProgressBar::Settings Bar;
        Ref<Text> LevelText;
    };
    explicit UIExperienceBar(const Settings& settings) : UIProgressBar(settings.Bar), _levelText(settings.LevelText) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void UpdateLevelView();
    void OnLevelChanged();
    void UpdateExperienceView(bool isBounceWanted);

    Ref<Text> _levelText;
    Ref<PlayerExperience> _experienceService;
    // Belongs to the current level, so it is reloaded only when the level view is.
    float _maxBarValue = 0;
    // The starting point of the next count: the new value minus this one is the appended amount.
    float _previousBarValue = 0;
    // Kept so that an update can tell whether a bounce is still under way.
    Tween _bounce;
};

}  // namespace ui
