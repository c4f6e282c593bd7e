/*
 * Fills a card from its quest once, then switches it between an open and a small look. Setup()
 * must come first, because Deactivate() reads the quest to choose the status sprite. All scaling
 * shares one tween handle, so a new change of size replaces the one under way.
 */
#include "ui/quests/QuestCard.h"

#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "model/counters/CountService.h"
#include "ui/dialogs/run/ResourceRewardView.h"

namespace ui {

void QuestCard::Inject(Container& container) {
    _container = container;
}

void QuestCard::Setup(model::Quest& quest, std::string chapterName) {
    _quest = &quest;
    const QuestConfig& config = quest.Config();
    _settings.ChapterName->SetText(std::move(chapterName));
    _settings.QuestImage->SetSprite(config.Icon);
    // The term is built from the enumerator's name, so renaming one needs the matching term
    // renamed too.
    _settings.QuestTypeText->SetTerm("Quest_Name_" + EnumName(config.Type));
    _settings.QuestDescription->SetText(
        Localization::Get().Translate(EnumName(config.QuestTranslationKey), {fmt::format("{}", config.Amount)}));
    // Reward views are added and not replaced, so a second Setup() would show the rewards twice.
    for (const UpgradeCondition& line : config.Reward) {
        _container->Instantiate<ResourceRewardView>(_settings.RewardView, _settings.RewardsParent.Get())
            .Setup(_container->Resolve<CountService>()[*line.Resource], line.Amount);
    }
}

void QuestCard::Activate(bool withAnim) {
    ShowDetails(true);
    ScaleTo(Vec3(1), 0.2f);
    // Jumps to the end of the tween that was just started, so the card has its final size at once.
    if (!withAnim) _scaling.Complete();
}

void QuestCard::Deactivate(bool withAnim) {
    ShowDetails(false);
    // Only a received reward earns the complete sprite; a finished quest still waiting for its
    // reward gets the other.
    _settings.QuestStatus->SetSprite(_quest->IsRewardReceived() ? _settings.QuestStatusComplete
                                                                : _settings.QuestStatusUnavailable);
    ScaleTo(Vec3(0.8f), 0.25f);
    if (!withAnim) _scaling.Complete();
}

Tween QuestCard::TurnAway() {
    // Clears only the width: an open card goes to (0, 1, 1) and a small one to (0, 0.8, 0.8). Both
    // later targets set all three axes, which brings the width back.
    return ScaleTo(Object().LocalScale() * Vec3(0, 1, 1), 0.2f);
}

void QuestCard::ShowDetails(bool isShown) {
    _settings.Background->SetColor(isShown ? _settings.ActiveBackground : _settings.InactiveBackground);
    _settings.Details->SetActive(isShown);
    _settings.QuestStatus->Object().SetActive(!isShown);
}

Tween QuestCard::ScaleTo(const Vec3& scale, float duration) {
    _scaling.Kill();
    return _scaling = Tweens::Scale(Object(), scale, duration);
}

}  // namespace ui
