/*
 * Offers a revive while a countdown runs. The price, the video, the close button and the end of
 * the countdown all meet in Answer, where the first to arrive decides and the rest are ignored.
 * Show has to run first, because it stores the arguments from which Hide and OnRevive take their
 * answers.
 */
#include "ui/dialogs/run/ReviveDialog.h"

#include "engine/canvas/CanvasTweens.h"
#include "kit/ads/IAdvertisementService.h"
#include "model/counters/CountService.h"

namespace ui {

void ReviveDialog::Show() {
    _args = GetArgs<Args>();
    RunDialog::Show();

    CountableItem& resource = Services().Resolve<CountService>()[*_args->ResourceForRevive];
    _settings.ResourceButton->SetInteractable(resource.HasNAmount(static_cast<float>(_args->ResourceForReviveAmount)));
    _settings.ResourceReviveImage->SetSprite(resource.Icon());
    _settings.ResourceReviveAmountText->SetText(std::to_string(_args->ResourceForReviveAmount));
    _settings.ResourceButton->Clicked.Subscribe(this, &ReviveDialog::Pay);
    _settings.AdButton->Clicked.Subscribe(this, &ReviveDialog::WatchVideo);
    // The revive comes a second after it is earned; a tap meanwhile would waste the video or the price.
    _args->AdvertisementService->RewardedEventShown.Subscribe(this, [this] { LockButtons(); });
    Run(CountDown());
}

Task ReviveDialog::CountDown() {
    // Counts on the member itself, so seconds added by WatchVideo lengthen the loop that is
    // already running.
    for (; _timerInSec > 0; --_timerInSec) {
        _settings.TimerText->SetText(std::to_string(_timerInSec));
        // The ring glides to where it should stand when this second ends: from 5, the first pass
        // aims at 4/5 and the last at 0.
        const float shareLeft = static_cast<float>(_timerInSec - 1) / static_cast<float>(_settings.TimerInSec);
        Tweens::Fill(*_settings.TimerRing, shareLeft, 1).SetEase(Ease::Linear);
        PlaySound("run/countdown");
        co_await Delay(1);
    }
    Hide();
}

void ReviveDialog::WatchVideo() {
    constexpr int SecondsForTheReward = 2;
    if (!_args->AdvertisementService->HasVideo()) return;
    _timerInSec += SecondsForTheReward;
    _settings.TimerText->Object().SetActive(false);
    _args->AdvertisementService->PlayRewarded([self = Ref(this)] {
        if (self) self->OnRevive();
    });
}

void ReviveDialog::Pay() {
    auto& resources = Services().Resolve<CountService>();
    // The button was enabled by the amount at Show; the spending checks it again and leaves the
    // dialog open if it falls short.
    if (!resources[*_args->ResourceForRevive].TrySpendResource(static_cast<float>(_args->ResourceForReviveAmount)))
        return;
    resources.SaveImmediate();
    OnRevive();
}

void ReviveDialog::Answer(const std::function<void()>& answer) {
    if (std::exchange(_isAnswered, true)) return;
    Guarded(answer);
    // Calls the base directly, since the overridden Hide would only lead back here.
    RunDialog::Hide();
}

}  // namespace ui
