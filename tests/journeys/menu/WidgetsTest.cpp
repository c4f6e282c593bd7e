#include "content/widgets/Counters.h"
#include "content/widgets/ItemCards.h"
#include "engine/core/Time.h"
#include "model/equipment/EquipmentService.h"
#include "model/recovery/RecoverableResourcesController.h"
#include "model/shop/content/IRewardContentView.h"
#include "support/GameTest.h"
#include "ui/menu/account/UIProgressBar.h"

namespace app {
namespace {

using enum CountableItemId;

class WidgetsTest : public GameTest {
protected:
    WidgetsTest() {
        Launch();
        Tap("consent/accept");
        RunUntil([this] { return CanTap("nav/equipment"); });
        MakeScreen(*_screen);
    }

    /// Builds something on the test's own screen and injects it.
    template <class Builder>
    auto& Show(Builder build) {
        SceneObject& holder = AddNode(*_screen, "Holder").Object();
        holder.SetActive(false);
        auto& widget = build(holder);
        SceneContainer().Inject(holder);
        holder.SetActive(true);
        return widget;
    }

    Ref<SceneObject> _screen = KeptObject();

private:
    static SceneObject& KeptObject() {
        SceneObject& object = SceneObject::Create("Screen");
        object.KeepAcrossScenes();
        return object;
    }
};

struct MoneyOnItsWay : Tracked, IFlyingRewards {
    bool ContainsResource(CountableItemId id) const override { return id == Money; }
    float GetOldCounterValue(CountableItemId) const override { return 40; }
};

TEST_F(WidgetsTest, ACounterHoldsItsOldAmountUntilTheRewardsLand) {
    Counter(Money).ResetCountable();
    Counter(Money).Append(1500);
    MoneyOnItsWay rewards;
    Resolve<FlyingRewards>().Launcher = rewards;
    auto& panel = Show([](UiParent parent) -> auto& { return AddResourceCountersPanel(parent, Place::TopBand(72)); });
    const Text& amount = *panel.Object().Find("Money")->GetInChildren<Text>();
    RunFor(1);
    EXPECT_EQ(amount.GetText(), "40");

    panel.UpdateResourceCounter(Money);
    RunFor(0.1);
    EXPECT_THAT(amount.GetText(), testing::MatchesRegex("[0-9]{3}"));
    RunFor(0.5);
    EXPECT_EQ(amount.GetText(), "1.5K");
    EXPECT_EQ(&panel.GetFlyingResourceTarget(Spares), &RectOf(panel));
}

TEST_F(WidgetsTest, ACounterThatNothingFliesToDoesNotWaitForTheRewards) {
    Counter(Money).ResetCountable();
    Counter(Money).Append(1500);
    MoneyOnItsWay rewards;
    Resolve<FlyingRewards>().Launcher = rewards;
    auto& counter =
        Show([](UiParent parent) -> auto& { return AddResourceCounter(parent, Place::TopBand(72), Money); });
    EXPECT_EQ(counter.DisplayedValue, 1500);
}

TEST_F(WidgetsTest, AProgressBarCountsItsValueAndSaysWhenItIsFull) {
    Ref<Text> text;
    auto& bar = Show([&text](UiParent parent) -> auto& {
        Image& filling = AddImage(parent, Place::TopBand(72), "ui/bar_fill");
        text = AddText(filling, Place::Fill(), Styles::Body());
        return filling.Object().Add<UIProgressBar>({filling, text});
    });
    bar.SetOnFillingText("Full");
    for (const auto& [value, expected] : {std::pair{40.f, "40 / 1.5K"}, {1500, "Full"}, {10, "10 / 1.5K"}}) {
        bar.SetProgressBar(10, value, 1500, 0.2f);
        RunFor(0.3);
        EXPECT_EQ(text->GetText(), expected);
    }
}

TEST_F(WidgetsTest, TheFuelCountdownDropsHoursRestartsAndHides) {
    auto& panel = Show([](UiParent parent) -> auto& { return AddResourceCountersPanel(parent, Place::TopBand(72)); });
    const Text& time = *panel.Object().Find("Fuel")->GetAllInChildren<Text>().back();
    auto& recovery = Resolve<RecoverableResourcesController>();
    recovery.RecoveringStarted.Raise(Fuel, 3726);
    EXPECT_EQ(time.GetText(), "02:05");
    RunFor(0.5);
    recovery.RecoveringStarted.Raise(Fuel, 300);
    RunFor(10.5);
    EXPECT_EQ(time.GetText(), "04:49");
    recovery.RecoveringCanceled.Raise(Fuel);
    EXPECT_FALSE(time.Object().IsActive());
}

TEST_F(WidgetsTest, TheArrowOfAnEquippedItemFollowsWhatThePlayerCanAfford) {
    auto& card = Show([](UiParent parent) -> auto& {
        return MakeInventoryItemView(AddNode(parent, "Card", Place::Center(Vec2(CardSide))), "card");
    });
    const EquipmentPtr gun = Resolve<EquipmentService>().FindActive(EquipmentType::Weapon);
    card.SetCountService(Resolve<CountService>());
    card.SetView(gun);
    const Image& arrow = card.Object().Find("icons/ArrowUp")->Require<Image>();
    for (const UpgradeCondition& line : *gun->TryGetUpgradePrice()) {
        EXPECT_EQ(arrow.Alpha(), 0);
        Counter(line.Resource->Id).Append(line.Amount);
    }
    EXPECT_EQ(arrow.Alpha(), 1);
    Resolve<EquipmentService>().Upgrade(*gun);
    EXPECT_EQ(arrow.Alpha(), 0);
}

TEST_F(WidgetsTest, ARewardRisesAndShowsItsNameWhileTimeStandsStill) {
    auto& view =
        SceneContainer().Instantiate<IRewardEquipmentView>(IRewardEquipmentView::DefaultTemplate, _screen.Get());
    view.ShowReward(
        EquipmentService::CreateDummyEquipment(EquipmentConfig::Of(EquipmentId::Bumper1), RarityTypeId::Epic, 0));
    const Text& name = *view.Rect().Object().GetAllInChildren<Text>().back();
    Time::SetScale(0);
    view.Launch();
    RunFrames(20);
    EXPECT_EQ(name.Alpha(), 0);
    RunFrames(40);
    EXPECT_NEAR(view.Rect().AnchoredPosition().y, 380, 0.01);
    EXPECT_EQ(name.Term(), "EquipName_Bumper1");
    EXPECT_EQ(name.Alpha(), 1);
}

}  // namespace
}  // namespace app
