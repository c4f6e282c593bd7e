#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "gameplay/run/EndGameDialogArgs.h"
#include "ui/dialogs/run/RunDialog.h"

namespace ui {

/// Offers the way back into a run for a video or a price, until its countdown ends.
class ReviveDialog final : public RunDialog {
public:
    using Args = ReviveDialogArgs;

    struct Settings {
        Ref<Button> CloseButton;
        Ref<Button> AdButton;
        Ref<Button> ResourceButton;
        Ref<Text> TimerText;
        /// Empties with the countdown.
        Ref<Image> TimerRing;
        Ref<Image> ResourceReviveImage;
        Ref<Text> ResourceReviveAmountText;
        int TimerInSec = 5;
    };
    explicit ReviveDialog(const Settings& settings)
        : RunDialog({.CloseButton = settings.CloseButton}), _settings(settings), _timerInSec(settings.TimerInSec) {}

    void Show() override;
    /// Gives the run up.
    void Hide() override { Answer(_args->Skip); }
    void OnRevive() { Answer(_args->Revive); }

private:
    Task CountDown();
    void WatchVideo();
    void Pay();
    void Answer(const std::function<void()>& answer);

    Settings _settings;
    const Args* _args = nullptr;
    int _timerInSec;
    bool _isAnswered = false;
};

}  // namespace ui
