/*
 * Ends a run in three stages. Show paints the outcome and the statistics, credits the rewards at
 * once and then starts Reveal, which only animates what is already credited. _rewards links the
 * two: Credit fills it and Reveal makes a view for each entry. Closing goes through Hide to Leave,
 * which loads the menu and takes the dialog down when the curtain is shown.
 */
#include "ui/dialogs/run/ResultDialog.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneId.h"
#include "foundation/scenes/SceneLoadService.h"
#include "foundation/text/TextAnimationOps.h"
#include "model/counters/CountService.h"
#include "ui/rewards/LevelRewardsLauncher.h"

namespace ui {

namespace {

constexpr float RewardInterval = 0.2f;

// Grows from the object's present scale, so callers set it to 0 first.
Tween Appear(SceneObject& object) {
    return Tweens::Scale(object, 1, 0.5f).SetEase(Ease::InOutElastic);
}

}  // namespace

void ResultDialog::Show() {
    RunDialog::Show();
    const Args& args = *GetArgs<Args>();
    ShowOutcome(args.Status == ResultStatus::Victory ? _settings.Victory : _settings.Defeat);
    // Reads the counters before Credit applies rewards to them.
    ShowStats(args.LevelTimeRecord);
    // At once, not as each is shown: a player who closes the game during the show loses nothing.
    Guarded([&] { Credit(args); });
    Run(Reveal());
}

void ResultDialog::ShowOutcome(const Outcome& outcome) {
    _settings.BackgroundImage->SetColor(outcome.Background);
    _settings.LightImage->SetColor(outcome.Light);
    _settings.CarImage->SetSprite(outcome.CarSprite);
    _settings.ResultText->SetTerm(outcome.ResultTerm);
    _settings.ResultText->SetColor(outcome.ResultColor);
    PlaySound(outcome.Sound);
}

void ResultDialog::ShowStats(float timeRecord) {
    auto& resources = Services().Resolve<CountService>();
    const float time = resources[CountableItemId::Time].Amount();
    _settings.ZombiesResult->SetText(fmt::format("{:.0f}", resources[CountableItemId::InRaceKills].Amount()));
    _settings.TimeResult->SetText(TextAnimationOps::FormatInterval(static_cast<int64_t>(time), "mm:ss"));
    // Equalling the record is not a new one. The comparison keeps the fractions that the shown
    // time drops.
    _settings.NewRecordImage->SetActive(time > timeRecord);
}

void ResultDialog::Credit(const Args& args) {
    auto& resources = Services().Resolve<CountService>();
    _rewards = TallyRunRewards(args, resources);
    std::vector<LevelRewardsLauncher::ResourceData> flyingResources;
    for (const auto& reward : _rewards) {
        if (const auto* amount = dynamic_cast<const ResourceContent*>(reward.get())) {
            CountableItem& counter = resources[amount->Resource()];
            // Taken before Apply, so the launcher gets the amount from which to start: a counter
            // at 100 with a reward of 30 gives 100 and 30. Rewards that are not resources are
            // applied below but do not fly.
            flyingResources.push_back({counter, counter.Amount(), static_cast<float>(amount->Amount())});
        }
        reward->Apply({resources, *args.EquipmentService});
    }
    // One save after the loop covers all the rewards.
    resources.SaveImmediate();

    Container& application = World::Get<Scenes>().ApplicationContainer();
    application.Instantiate<LevelRewardsLauncher>(LevelRewardsLauncher::TemplateName)
        .Initialize(std::move(flyingResources), {});
}

Task ResultDialog::Reveal() {
    const std::array parts{&_settings.LightImage->Object(), &_settings.CarImage->Object(),
                           &_settings.ResultText->Object(), _settings.ResultStatsObject.Get(),
                           _settings.RewardsStatsObject.Get()};
    SceneObject& button = _settings.ApplyButton->Object();
    button.SetActive(false);
    _settings.NoRewardsObject->SetActive(_rewards.empty());
    // All shrink before the first one grows; otherwise the later parts would stand at full size
    // while they wait. Five parts at half a second each take 2.5 seconds.
    for (SceneObject* part : parts) part->SetLocalScale(0);
    for (SceneObject* part : parts) co_await Appear(*part);

    for (const auto& reward : _rewards) {
        AddRewardView(*reward);
        co_await Delay(RewardInterval);
    }
    // The button comes last, so it cannot cut the show short.
    button.SetActive(true);
    button.SetLocalScale(0);
    Appear(button);
}

void ResultDialog::AddRewardView(const IPurchaseContent& reward) {
    SceneObject& cell = _settings.RewardList->Content().Object().AddChild("Reward");
    // The cell takes the place in the grid, which leaves the view inside it free to be scaled.
    cell.Add<RectTransform>();
    RectTransform& view = reward.GetUiView(Services(), &cell).Rect();
    view.Object().SetLocalScale(0);
    // Scaled by width alone: a view 160 wide in a cell of 120 ends at 0.75. It takes as long as
    // Reveal waits between rewards, so one has grown when the next begins.
    Tweens::Scale(view.Object(), _settings.RewardViewSize / view.Size().x, RewardInterval).SetEase(Ease::OutBack);
    PlaySound("ui/coin");
}

void ResultDialog::Hide() {
    // Only the first call leaves; a repeated one would load the menu twice.
    if (std::exchange(_isLeaving, true)) return;
    LockButtons();
    Run(Leave());
}

Task ResultDialog::Leave() {
    SceneObject& button = _settings.ApplyButton->Object();
    // The button may still be growing in from Reveal, and that tween would fight the press
    // animation over its scale.
    Tweens::Kill(&button);
    co_await Tweens::Scale(button, 0.9f, 0.05f);
    co_await Tweens::Scale(button, 1, 0.05f);

    auto& scenes = Services().Resolve<SceneLoadService>();
    scenes.LoadCurtainShown.Subscribe(this, [this] {
        Pause().Continue();
        // The base's version, since this class's Hide would return at once now that _isLeaving is
        // set.
        RunDialog::Hide();
    });
    scenes.LoadScene(EnumName(SceneId::MainMenu));
}

}  // namespace ui
