#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "gameplay/run/RunRewards.h"
#include "ui/dialogs/run/RunDialog.h"

namespace ui {

/// Closes a run: credits its rewards, shows how it went and leads back to the menu.
class ResultDialog final : public RunDialog {
public:
    using Args = ResultDialogArgs;

    /// How one outcome looks and sounds.
    struct Outcome {
        Color Background;
        Color Light;
        std::string CarSprite;
        std::string ResultTerm;
        Color ResultColor;
        std::string Sound;
    };
    struct Settings {
        Outcome Victory;
        Outcome Defeat;
        Ref<Image> BackgroundImage;
        Ref<Image> LightImage;
        Ref<Image> CarImage;
        Ref<Text> ResultText;
        Ref<SceneObject> ResultStatsObject;
        Ref<Text> ZombiesResult;
        Ref<Text> TimeResult;
        Ref<SceneObject> NewRecordImage;
        Ref<SceneObject> RewardsStatsObject;
        /// Its content is a grid; each reward's view is scaled to fill a cell of this side.
        Ref<ScrollView> RewardList;
        float RewardViewSize = 0;
        Ref<SceneObject> NoRewardsObject;
        Ref<Button> ApplyButton;
    };
    explicit ResultDialog(Settings settings)
        : RunDialog({.CloseButton = settings.ApplyButton}), _settings(std::move(settings)) {}

    void Show() override;
    /// Leaves for the menu; the dialog stays until the curtain covers it.
    void Hide() override;

private:
    void ShowOutcome(const Outcome& outcome);
    void ShowStats(float timeRecord);
    void Credit(const Args& args);
    Task Reveal();
    void AddRewardView(const IPurchaseContent& reward);
    Task Leave();

    Settings _settings;
    ContentList _rewards;
    bool _isLeaving = false;
};

}  // namespace ui
