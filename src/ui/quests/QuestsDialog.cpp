/*
 * Lays out one card per quest and keeps the first unpaid one active. SelectActiveCard() decides
 * everything that depends on progress: the active card, the button or note on show, and the
 * strip's position. TakeReward() pays the active card, calls it again to move on, and animates the
 * change between the two cards.
 */
#include "ui/quests/QuestsDialog.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"

namespace ui {

void QuestsDialog::Inject(Container& container) {
    _container = container;
    _questsService = &container.Resolve<QuestsService>();
}

void QuestsDialog::Show() {
    DialogView::Show();
    // Without arguments there are no cards, and the dialog shows the finished note.
    if (const Args* args = GetArgs<Args>()) SpawnCards(args->CurrentLevel);
    _settings.CardsParent->SetAnchoredPosition({SelectActiveCard(), 0});
    if (_activeCard) _activeCard->Activate(false);
    _settings.TakeButton->Clicked.Subscribe(this, [this] { Run(TakeReward()); });
}

void QuestsDialog::SpawnCards(const Level& level) {
    const std::string chapterName = Localization::Get().Translate(level.Config->NameTerm());
    for (Quest* quest : _questsService->GetSortedQuestsForScene(level.Id)) {
        auto& card = _container->Instantiate<QuestCard>(_settings.CardTemplate, &_settings.CardsParent->Object());
        // Taken before the card joins the list, so with an offset of 440 the cards stand at 0, 440
        // and 880.
        const auto index = static_cast<float>(_allQuestsCards.size());
        RectOf(card).SetAnchoredPosition({index * _settings.OffsetBetweenCards, 0});
        card.Setup(*quest, chapterName);
        card.Deactivate(false);
        _allQuestsCards.emplace_back(card);
    }
}

float QuestsDialog::SelectActiveCard() {
    const auto active =
        std::ranges::find_if(_allQuestsCards, [](const auto& card) { return !card->Quest().IsRewardReceived(); });
    _activeCard = active == _allQuestsCards.end() ? nullptr : *active;

    // The button shows only for a completed active card, which is why TakeReward() can use the
    // card unchecked.
    const bool canTake = _activeCard && _activeCard->Quest().IsCompleted();
    _settings.TakeButton->Object().SetActive(canTake);
    _settings.PendingNote->SetActive(_activeCard && !canTake);
    _settings.FinishedNote->SetActive(!_activeCard);
    // The strip moves left by the card's index: index 2 gives -880. With all three of three paid,
    // the index is 3 and the result -1320.
    return -static_cast<float>(active - _allQuestsCards.begin()) * _settings.OffsetBetweenCards;
}

Task QuestsDialog::TakeReward() {
    constexpr float TurnBackDuration = 0.2f, SlideDuration = 0.5f;
    // Stops a second press from starting another run during the animation.
    _settings.TakeButton->SetInteractable(false);

    co_await _activeCard->TurnAway();
    // Paid while the card is edge-on, and before the calls below, as both the status sprite and
    // the next selection read whether the reward was received.
    _questsService->GetReward(_activeCard->Quest());
    RewardTaken.Raise();
    _activeCard->Deactivate(true);
    co_await Delay(TurnBackDuration);

    // From here on _activeCard is the next unpaid card, or null after the last. It turns over
    // while the strip is still sliding.
    Tween slide = Tweens::AnchoredMoveX(*_settings.CardsParent, SelectActiveCard(), SlideDuration);
    if (_activeCard) {
        co_await _activeCard->TurnAway();
        _activeCard->Activate(true);
    }
    co_await slide;
    _settings.TakeButton->SetInteractable(true);
}

}  // namespace ui
