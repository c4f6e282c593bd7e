/*
 * Runs two card dialogs over a run. In the first, a tap on a card closes the others to input, the
 * card plays its star, and its Click leads to Finish, which reports the choice and hides the
 * dialog. In the second there is nothing to choose: the cards are made unseen, measured together
 * and revealed in turn, and Hide grants the rewards.
 */
#include "ui/dialogs/cards/InRaceRewardDialog.h"

#include "model/entity/Entity.h"

namespace ui {

void InRaceRewardDialog::Show() {
    const Args& args = *GetArgs<Args>();
    // The cards come first: a dialog that failed to make them would have no way out.
    for (const auto& source : args.Abilities) AddCard(*source);
    _settings.LevelText->SetText(std::to_string(args.PlayerEntity->UpgradesCount() + 1));
    _settings.UpgradedAbilities.Show(args.AlreadyUpgradedAbilities);
    RunDialog::Show();
    PlaySound("run/level-up");
}

void InRaceRewardDialog::AddCard(const IInRaceRewardCardSource& source) {
    auto& card = Services().Instantiate<InRaceRewardCard>(_settings.Cards.For(source), &_settings.Items->Object());
    // Names run card0, card1 and so on, in the order of the offers.
    card.TakeButton().SetControlName(fmt::format("card{}", _cardCount++));
    const bool isEvolution = source.CardGroupColor() == AssociatedGroupColor::Purple;
    // Ahead of the card's own listener, which may report the choice at once.
    card.TakeButton().Clicked.Subscribe(this, [this, &card, isEvolution] {
        // The group's raycast flag doubles as the latch for one choice: the first tap clears it,
        // and a tap on a second card in the meantime ends here.
        if (!_settings.Items->BlocksRaycasts()) return;
        _settings.Items->SetBlocksRaycasts(false);
        PlaySound(isEvolution ? "run/evolution" : "run/card-take");
        // Subscribed only for the card that won the latch, so a Click from another card never
        // reaches Finish.
        card.Click.Subscribe(this, [this](const IInRaceRewardCardSource& choice) { Run(Finish(&choice)); });
    });
    card.Setup(source);
}

Task InRaceRewardDialog::Finish(const IInRaceRewardCardSource* choice) {
    // Whatever goes wrong in an ability, the dialog has to close.
    Guarded([&] { GetArgs<Args>()->OnCardClicked(*choice); });
    _settings.HideFeedbacks->Play();
    co_await WaitWhile([this] { return _settings.HideFeedbacks->IsPlaying(); });
    Hide();
}

void InRaceExtraRewardDialog::Show() {
    RunDialog::Show();
    PlaySound("run/level-up");
    Run(ShowCards());
}

Task InRaceExtraRewardDialog::ShowCards() {
    RectTransform& content = _settings.CardList->Content();
    std::vector<Ref<InRaceExtraRewardCard>> cards;
    for (const auto& source : GetArgs<Args>()->ExtraAbilities) {
        cards.emplace_back(
            Services().Instantiate<InRaceExtraRewardCard>(_settings.Cards.For(*source), &content.Object()));
        cards.back()->Setup(*source);
    }
    // The content's height is read just below, so the new cards have to be laid out first.
    content.RebuildLayout();
    RectTransform& list = RectOf(*_settings.CardList);
    // The list only ever shrinks: with a height of 900, content of 600 makes it 600, while content
    // of 1500 leaves it at 900 to scroll.
    list.SetLength(1, std::min(list.Size().y, content.Size().y));

    for (const auto& card : cards) {
        PlaySound("run/card-show");
        co_await card->Appear();
    }
}

void InRaceExtraRewardDialog::Hide() {
    const Args& args = *GetArgs<Args>();
    // Takes the whole list from the arguments, not the cards shown so far, so closing early costs
    // nothing.
    Guarded([&] { args.ApplyRewards(args.ExtraAbilities); });
    RunDialog::Hide();
}

}  // namespace ui
