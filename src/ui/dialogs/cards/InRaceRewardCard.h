#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/text/Text.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "gameplay/run/cards/CardSources.h"
#include "ui/dialogs/cards/AbilityViews.h"

namespace ui {

/// Shows one offer. Its source must outlive it.
class InRaceRewardCard : public Component {
public:
    struct Settings {
        Ref<Text> Title;
        Ref<Image> Icon;
        Ref<Text> Description;
        Ref<LevelStars> Stars;
        Ref<SceneObject> NewIndicator;
        /// Both are empty on a card that cannot be chosen.
        Ref<Button> TakeButton;
        Ref<FeedbackPlayer> OnClickFeedbacks;
    };
    explicit InRaceRewardCard(const Settings& settings) : _view(settings) {}

    virtual void Setup(const IInRaceRewardCardSource& source);
    Button& TakeButton() const { return *_view.TakeButton; }

    /// Raised once, when the card has been tapped and its new star is lit.
    Event<const IInRaceRewardCardSource&> Click;

protected:
    Task LightNextStar();

private:
    Task Take();

    Settings _view;
    const IInRaceRewardCardSource* _cardSource = nullptr;
};

/// A crystal's card, which is unseen until its turn comes.
class InRaceExtraRewardCard final : public InRaceRewardCard {
public:
    struct Settings {
        InRaceRewardCard::Settings View;
        Ref<FeedbackPlayer> AppearingFeedbacks;
        Ref<CanvasGroup> Group;
    };
    explicit InRaceExtraRewardCard(const Settings& settings) : InRaceRewardCard(settings.View), _settings(settings) {}

    void Setup(const IInRaceRewardCardSource& source) override;
    /// Ends when the card stands; its star lights up after that.
    Task Appear();

private:
    Settings _settings;
};

/// A card's template for each colour.
struct CardTemplates {
    Template Blue;
    Template Green;
    Template Purple;

    /// Throws for any other colour.
    Template For(const IInRaceRewardCardSource& source) const;
};

}  // namespace ui
