/*
 * Fills a reward card from its source and plays the steps of taking it. A tap runs Take, which
 * lights the next star and only then raises Click, so listeners hear of the choice after the
 * animation. The extra card has no tap of its own to wait for: its owner calls Appear, which
 * reveals it and then lights the star.
 */
#include "ui/dialogs/cards/InRaceRewardCard.h"

#include "engine/tween/Tween.h"

namespace ui {

void InRaceRewardCard::Setup(const IInRaceRewardCardSource& source) {
    _cardSource = &source;
    _view.Icon->SetSprite(source.Icon());
    _view.Title->SetText(source.NameKey());
    _view.Description->SetText(source.Description());

    const auto* ability = dynamic_cast<const AbilityCardSource*>(&source);
    if (ability) _view.Stars->Setup(ability->Level(), ability->MaxLevel());
    // Level 0 means that the player does not have the ability yet; a source of another kind is
    // never marked as new.
    const bool isNew = ability && ability->Level() == 0;
    _view.NewIndicator->SetActive(isNew);
    // Two yoyo loops are one swell to 1.4 and back, half a second in all.
    if (isNew) Tweens::Scale(*_view.NewIndicator, 1.4f, 0.25f).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
    if (_view.TakeButton) _view.TakeButton->Clicked.SubscribeOnce(this, [this] { Run(Take()); });
}

Task InRaceRewardCard::Take() {
    _view.OnClickFeedbacks->Play();
    co_await LightNextStar();
    Click.Raise(*_cardSource);
}

Task InRaceRewardCard::LightNextStar() {
    const auto* ability = dynamic_cast<const AbilityCardSource*>(_cardSource);
    if (!ability) co_return;
    // Levels count from one and stars from zero, so at level 2 this is Star(2), the third. The
    // level must be below the maximum, or at() throws.
    ActiveSwitcher& star = _view.Stars->Star(ability->Level());
    SceneObject& light = star.Object1();
    light.SetLocalScale(0);
    light.SetActive(true);
    co_await Tweens::Scale(light, 1, 0.4f).SetEase(Ease::OutBack);
    star.Switch(true);
}

void InRaceExtraRewardCard::Setup(const IInRaceRewardCardSource& source) {
    InRaceRewardCard::Setup(source);
    // Transparent but still active, so the dialog can lay out and measure all its cards before the
    // first one appears.
    _settings.Group->SetAlpha(0);
}

Task InRaceExtraRewardCard::Appear() {
    _settings.AppearingFeedbacks->Play();
    _settings.Group->SetAlpha(1);
    co_await WaitWhile([this] { return _settings.AppearingFeedbacks->IsPlaying(); });
    // Not awaited, so the next card need not wait for this star.
    Run(LightNextStar());
}

Template CardTemplates::For(const IInRaceRewardCardSource& source) const {
    switch (source.CardGroupColor()) {
        case AssociatedGroupColor::Blue: return Blue;
        case AssociatedGroupColor::Green: return Green;
        case AssociatedGroupColor::Purple: return Purple;
        default: throw std::out_of_range("Wrong type of ability");
    }
}

}  // namespace ui
