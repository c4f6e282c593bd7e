#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "gameplay/run/cards/CardDialogArgs.h"
#include "ui/dialogs/cards/InRaceRewardCard.h"
#include "ui/dialogs/run/RunDialog.h"

namespace ui {

/// A level-up: the player takes one of the cards.
class InRaceRewardDialog final : public RunDialog {
public:
    using Args = InRaceRewardDialogArgs;

    struct Settings {
        CardTemplates Cards;
        /// The cards' parent.
        Ref<CanvasGroup> Items;
        Ref<Text> LevelText;
        Ref<FeedbackPlayer> HideFeedbacks;
        AbilitySlots UpgradedAbilities;
    };
    explicit InRaceRewardDialog(Settings settings)
        : RunDialog(DialogView::Settings{}), _settings(std::move(settings)) {}

    void Show() override;

private:
    void AddCard(const IInRaceRewardCardSource& source);
    Task Finish(const IInRaceRewardCardSource* choice);

    Settings _settings;
    int _cardCount = 0;
};

/// A crystal's cards: they come one after another, and closing the dialog grants them all.
class InRaceExtraRewardDialog final : public RunDialog {
public:
    using Args = InRaceExtraRewardDialogArgs;

    struct Settings {
        Ref<Button> CloseButton;
        CardTemplates Cards;
        /// Shrinks to its cards when they are few.
        Ref<ScrollView> CardList;
    };
    explicit InRaceExtraRewardDialog(const Settings& settings)
        : RunDialog({.CloseButton = settings.CloseButton}), _settings(settings) {}

    void Show() override;
    void Hide() override;

private:
    Task ShowCards();

    Settings _settings;
};

}  // namespace ui
