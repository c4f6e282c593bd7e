/*
 * Checks menu widgets one at a time on a screen of the test's own: resource counters, the fuel
 * countdown, the progress bar, item cards, price labels and reward views. The fixture first
 * launches the game as far as its menu, so the widgets work with the game's own services. Tests
 * then change the model (balances, equipment, recovery events), let game time run, and read the
 * texts, sprites, scales and places that follow. A balance is reset before a test compares its
 * exact amount, since the launched game shares it.
 */
#include "content/widgets/Counters.h"
#include "content/widgets/ItemCards.h"
#include "engine/core/Time.h"
#include "model/equipment/EquipmentService.h"
#include "model/recovery/RecoverableResourcesController.h"
#include "model/shop/content/IRewardContentView.h"
#include "support/Curves.h"
#include "support/GameTest.h"
#include "ui/menu/account/UIProgressBar.h"
#include "ui/widgets/items/RewardViews.h"

namespace app {
namespace {

using enum CountableItemId;
using testing::ElementsAre;
using testing::IsSupersetOf;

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
        // The holder stays inactive until injection is done, so what the widget does on being
        // switched on finds its services in place.
        SceneObject& holder = AddNode(*_screen, "Holder").Object();
        holder.SetActive(false);
        auto& widget = build(holder);
        SceneContainer().Inject(holder);
        holder.SetActive(true);
        return widget;
    }

    /// Waits for a change to begin, and expects it to run from one value to the other along that curve.
    void ExpectEasedAlong(const std::function<float()>& measure, float from, float to, Ease ease, float duration,
                          double wait = 1) {
        // The value must equal from exactly while at rest, or the wait ends at once and the
        // sampling starts too early.
        ASSERT_TRUE(RunUntil([&] { return measure() != from; }, wait));
        std::vector<float> seen;
        // Sampling runs at 60 frames a second and reads before it steps: 0.25 seconds gives 15
        // values, the first from the frame in which the change was seen.
        for (int frame = 0; frame < static_cast<int>(duration * 60); ++frame, RunFrames(1)) seen.push_back(measure());
        ExpectEased(seen, from, to, ease, duration);
    }

    // Made before the constructor's body launches the game, so it has to outlive the scene changes
    // that follow.
    Ref<SceneObject> _screen = KeptObject();

private:
    static SceneObject& KeptObject() {
        SceneObject& object = SceneObject::Create("Screen");
        object.KeepAcrossScenes();
        return object;
    }
};

// Claims that money alone is in flight and gives 40 as the old amount, whatever the id.
struct MoneyOnItsWay : Tracked, IFlyingRewards {
    bool ContainsResource(CountableItemId id) const override { return id == Money; }
    float GetOldCounterValue(CountableItemId) const override { return 40; }
};

TEST_F(WidgetsTest, ACounterHoldsItsOldAmountUntilTheRewardsLand) {
    Counter(Money).ResetCountable();
    Counter(Money).Append(1500);
    MoneyOnItsWay rewards;
    // This comes before the panel is built, since a counter picks its starting amount as it
    // appears.
    Resolve<FlyingRewards>().Launcher = rewards;
    auto& panel = Show([](UiParent parent) -> auto& { return AddResourceCountersPanel(parent, Place::TopBand(72)); });
    const Text& amount = *panel.Object().Find("Money")->GetInChildren<Text>();
    RunFor(1);
    EXPECT_EQ(amount.GetText(), "40");

    panel.UpdateResourceCounter(Money);
    RunFor(0.1);
    // Three digits mean the count has left 40 and not yet reached 1000 on its way to 1500.
    EXPECT_THAT(amount.GetText(), testing::MatchesRegex("[0-9]{3}"));
    RunFor(0.5);
    EXPECT_EQ(amount.GetText(), "1.5K");
    // The panel has no counter for spares, so their icons fly to the panel itself.
    EXPECT_EQ(&panel.GetFlyingResourceTarget(Spares), &RectOf(panel));
}

TEST_F(WidgetsTest, ACounterThatNothingFliesToDoesNotWaitForTheRewards) {
    Counter(Money).ResetCountable();
    Counter(Money).Append(1500);
    MoneyOnItsWay rewards;
    Resolve<FlyingRewards>().Launcher = rewards;
    auto& counter =
        Show([](UiParent parent) -> auto& { return AddResourceCounter(parent, Place::TopBand(72), Money); });
    // The balance is shown at once, before another frame has run, though the launcher still claims
    // that money is on its way: a counter built on its own starts from the balance.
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
    // One bar takes the three requests in turn, so the last one also shows that the full text
    // gives way when the value falls again.
    for (const auto& [value, expected] : {std::pair{40.f, "40 / 1.5K"}, {1500, "Full"}, {10, "10 / 1.5K"}}) {
        bar.SetProgressBar(10, value, 1500, 0.2f);
        RunFor(0.3);
        EXPECT_EQ(text->GetText(), expected);
    }

    // It counts up from what it held, and its filling follows the last request.
    const Image& filling = bar.Object().Require<Image>();
    bar.SetProgressBar(500, 1000, 1500, 1);
    RunFor(0.5);
    // stoi stops at the first character that is no digit, so "750 / 1.5K" reads as 750.
    const int halfway = std::stoi(text->GetText());
    EXPECT_TRUE(halfway > 500 && halfway < 1000) << halfway;
    // This cuts in while the first count still has half a second to go; 1200 of 1500 is 0.8, where
    // the first request would have ended at 0.67.
    bar.SetProgressBar(200, 1200, 1500, 0);
    RunFor(1);
    EXPECT_NEAR(filling.FillAmount(), 0.8, 0.001);
    // With nothing to fill up to, the bar is full.
    bar.SetProgressBar(0, 0, 0, 0);
    RunFor(0.1);
    EXPECT_EQ(filling.FillAmount(), 1);
}

TEST_F(WidgetsTest, TheFuelCountdownDropsHoursRestartsAndHides) {
    auto& panel = Show([](UiParent parent) -> auto& { return AddResourceCountersPanel(parent, Place::TopBand(72)); });
    // The countdown is found as the last text inside the fuel counter, so a text added after it
    // would be read instead.
    const Text& time = *panel.Object().Find("Fuel")->GetAllInChildren<Text>().back();
    auto& recovery = Resolve<RecoverableResourcesController>();
    recovery.RecoveringStarted.Raise(Fuel, 3726);
    // 3726 seconds are 1:02:06; the hour is dropped and the first second is taken off at once,
    // which leaves 02:05.
    EXPECT_EQ(time.GetText(), "02:05");
    RunFor(0.5);
    recovery.RecoveringStarted.Raise(Fuel, 300);
    RunFor(10.5);
    // 300 seconds start at 04:59, and ten more ticks make 04:49. A countdown left over from the
    // first request would show other figures.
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
        // The check comes before each payment, so the arrow has to stay hidden until the last
        // resource of the price is covered.
        EXPECT_EQ(arrow.Alpha(), 0);
        Counter(line.Resource->Id).Append(line.Amount);
    }
    EXPECT_EQ(arrow.Alpha(), 1);
    Resolve<EquipmentService>().Upgrade(*gun);
    EXPECT_EQ(arrow.Alpha(), 0);

    // What is left would pay the old price twice over, but not the new one.
    const auto price = *gun->TryGetUpgradePrice();
    for (const UpgradeCondition& line : price) Counter(line.Resource->Id).Append(2 * line.Amount);
    Resolve<EquipmentService>().Upgrade(*gun);
    // This holds the test to its premise: if the leftover did cover the new price, a visible arrow
    // would be right.
    ASSERT_FALSE(gun->IsUpgradeAvailable(Resolve<CountService>()));
    EXPECT_EQ(arrow.Alpha(), 0);
}

TEST_F(WidgetsTest, ARewardRisesAndShowsItsNameWhileTimeStandsStill) {
    auto& view =
        SceneContainer().Instantiate<IRewardEquipmentView>(IRewardEquipmentView::DefaultTemplate, _screen.Get());
    view.ShowReward(
        EquipmentService::CreateDummyEquipment(EquipmentConfig::Of(EquipmentId::Bumper1), RarityTypeId::Epic, 0));
    const Text& name = *view.Rect().Object().GetAllInChildren<Text>().back();
    // With game time stopped, the rise and the fade can move only on unscaled time.
    Time::SetScale(0);
    view.Launch();
    RunFrames(20);
    EXPECT_EQ(name.Alpha(), 0);
    ExpectEasedAlong([&] { return name.Alpha(); }, 0, 1, Ease::Linear, 0.25f);
    RunFrames(20);
    EXPECT_NEAR(view.Rect().AnchoredPosition().y, 380, 0.01);
    EXPECT_EQ(name.Term(), "EquipName_Bumper1");
    EXPECT_EQ(name.Alpha(), 1);
}

TEST_F(WidgetsTest, TheFuelCountdownEndsOnZeroAndFollowsOnlyFuel) {
    Ref<SceneObject> holder;
    auto& panel = Show([&holder](UiParent parent) -> auto& {
        // Show returns the widget alone, so the holder is kept here to switch the whole panel off
        // and on later.
        holder = parent.Object();
        return AddResourceCountersPanel(parent, Place::TopBand(72));
    });
    const Text& time = *panel.Object().Find("Fuel")->GetAllInChildren<Text>().back();
    auto& recovery = Resolve<RecoverableResourcesController>();
    EXPECT_FALSE(time.Object().IsActive());
    recovery.RecoveringStarted.Raise(Gems, 30);
    EXPECT_FALSE(time.Object().IsActive());

    recovery.RecoveringStarted.Raise(Fuel, 3);
    EXPECT_TRUE(time.Object().IsActive());
    std::vector<std::string> shown{time.GetText()};
    // The half second puts the readings at 0.5, 1.5, 2.5 and 3.5 seconds, clear of the ticks on
    // the whole seconds.
    RunFor(0.5);
    for (int second = 0; second < 4; ++second) {
        shown.push_back(time.GetText());
        RunFor(1);
    }
    EXPECT_THAT(shown, ElementsAre("00:02", "00:02", "00:01", "00:00", "00:00"));

    // A refill that is due at once shows nothing left.
    recovery.RecoveringStarted.Raise(Fuel, 3);
    // Taking the first second off zero would go below it, so the text stops at 00:00.
    recovery.RecoveringStarted.Raise(Fuel, 0);
    EXPECT_EQ(time.GetText(), "00:00");
    recovery.RecoveringCanceled.Raise(Gems);
    EXPECT_TRUE(time.Object().IsActive());
    recovery.RecoveringCanceled.Raise(Fuel);
    EXPECT_FALSE(time.Object().IsActive());

    // A panel that is away hears of no countdown, and one that goes away stops its own.
    holder->SetActive(false);
    recovery.RecoveringStarted.Raise(Fuel, 100);
    holder->SetActive(true);
    // The start was raised while the panel was off and isn't made up for later.
    EXPECT_FALSE(time.Object().IsActive());
    recovery.RecoveringStarted.Raise(Fuel, 100);
    holder->SetActive(false);
    RunFor(3);
    holder->SetActive(true);
    // 100 seconds start at 01:39, and the three seconds spent switched off take nothing away.
    EXPECT_EQ(time.GetText(), "01:39");
    holder->SetActive(false);
    recovery.RecoveringCanceled.Raise(Fuel);
    holder->SetActive(true);
    EXPECT_TRUE(time.Object().IsActive());
}

TEST_F(WidgetsTest, ACounterCountsToANewAmountInAPulseAndShakesWhenItFallsShort) {
    Counter(Gems).ResetCountable();
    Counter(Gems).Append(100);
    auto& counter = Show(
        [](UiParent parent) -> auto& { return AddResourceCounter(parent, Place::TopBand(72), Gems, "counters/gems"); });
    const Text& amount = *counter.Object().GetInChildren<Text>();
    // Later sizes are compared with this one, since the counter's resting scale need not be 1.
    const float scale = counter.Object().LocalScale().x;
    EXPECT_EQ(amount.GetText(), "100");

    // A request for the amount it already shows changes nothing.
    Counter(Gems).UpdateViews();
    RunFor(0.2);
    EXPECT_EQ(counter.Object().LocalScale().x, scale);

    Counter(Gems).Append(300);
    RunFor(0.2);
    EXPECT_NEAR(counter.Object().LocalScale().x, 1.2f * scale, 0.01);
    // The pattern takes 100 to 399, so the count from 100 to 400 must still be under way.
    EXPECT_THAT(amount.GetText(), testing::MatchesRegex("[1-3][0-9][0-9]"));
    RunFor(0.06);
    EXPECT_NEAR(counter.Object().LocalScale().x, 1.2f * scale, 0.01) << "it holds its size while it counts";
    RunFor(0.4);
    EXPECT_EQ(counter.Object().LocalScale().x, scale);
    EXPECT_EQ(amount.GetText(), "400");
    EXPECT_EQ(counter.DisplayedValue, 400);

    std::vector<CountableItemId> asked;
    counter.OnPlusButtonClicked.Subscribe(this, [&asked](CountableItemId id) { asked.push_back(id); });
    counter.Object().GetInChildren<Button>()->Click();
    EXPECT_THAT(asked, ElementsAre(Gems));

    SceneObject& face = *counter.Object().Find("Face");
    const Vec3 place = face.LocalPosition();
    // Asked without the second argument, a shortfall (400 against 1000) is a plain query; with
    // true it also shakes the counter.
    Counter(Gems).HasNAmount(1000);
    RunFor(0.1);
    EXPECT_EQ(face.LocalPosition(), place);
    Counter(Gems).HasNAmount(1000, true);
    RunFor(0.1);
    EXPECT_NE(face.LocalPosition().x, place.x);
    EXPECT_EQ(face.LocalPosition().y, place.y) << "a refusal shakes from side to side";
    RunFor(0.5);
    // The shake has to end exactly where it began, or repeated refusals would shift the face bit
    // by bit.
    EXPECT_EQ(face.LocalPosition(), place);
}

TEST_F(WidgetsTest, EachCounterOfThePanelAsksForItsOwnResourceAndCatchesItsOwnIcons) {
    auto& panel = Show([](UiParent parent) -> auto& { return AddResourceCountersPanel(parent, Place::TopBand(72)); });
    std::vector<CountableItemId> asked;
    panel.OnPlusButtonClicked.Subscribe(this, [&asked](CountableItemId id) { asked.push_back(id); });
    for (const CountableItemId id : {Fuel, Gems, Money}) {
        SCOPED_TRACE(EnumName(id));
        const SceneObject& counter = *panel.Object().Find(EnumName(id));
        counter.GetInChildren<Button>()->Click();
        // Comparing the target's sprite with the resource's icon catches a panel that sends icons
        // to the wrong counter.
        EXPECT_EQ(panel.GetFlyingResourceTarget(id).Object().Require<Image>().GetSprite(),
                  CountableItemConfig::Of(id).Icon);
    }
    EXPECT_THAT(asked, ElementsAre(Fuel, Gems, Money));
}

TEST_F(WidgetsTest, ThePanelsCountersStandInARowWithEvenGapsAndALongAmountShrinksToFitItsPill) {
    auto& panel = Show([](UiParent parent) -> auto& { return AddResourceCountersPanel(parent, Place::TopBand(72)); });
    Counter(Fuel).Append(987654);
    RunFor(2);
    const Rect whole = RectOf(panel).ScreenRect();
    std::vector<Rect> places;
    for (const CountableItemId id : {Fuel, Gems, Money}) {
        const SceneObject& counter = *panel.Object().Find(EnumName(id));
        places.push_back(RectOf(counter).ScreenRect());
        for (const Text* text : counter.GetAllInChildren<Text>()) EXPECT_TRUE(text->Fits()) << text->GetText();
    }
    // Half a gap at either end means each counter sits in an equal share: 720 wide with counters
    // of 200 gives gaps of 40 and ends of 20.
    const float gap = places[1].Min.x - places[0].Max.x;
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(places[2].Min.x - places[1].Max.x, gap, 0.5f);
    EXPECT_NEAR(places[0].Min.x - whole.Min.x, gap / 2, 0.5f) << "half a gap at either end";
    EXPECT_NEAR(whole.Max.x - places[2].Max.x, gap / 2, 0.5f);
    for (const Rect& place : places) EXPECT_NEAR(place.Center().y, whole.Center().y, 0.5f);
}

TEST_F(WidgetsTest, ACardsTypeSitsInASocketOverItsTopLeftCornerAndItsLevelOnAPlateAtTheBottomRight) {
    const EquipmentPtr bumper =
        Resolve<EquipmentService>().CreateNewEquipment(EquipmentId::Bumper1, RarityTypeId::Epic, 2);
    auto& card = Show([](UiParent parent) -> auto& {
        return MakeInventoryItemView(AddNode(parent, "Card", Place::Center(Vec2(CardSide))), "card");
    });
    card.SetCountService(Resolve<CountService>());
    card.SetView(bumper);
    RunFrames(1);
    const auto images = card.Object().GetAllInChildren<Image>();
    const auto placeOf = [&](std::string_view sprite) {
        return RectOf(**std::ranges::find(images, sprite, &Image::GetSprite)).ScreenRect();
    };
    const Rect whole = placeOf(bumper->RarityConfig().BackgroundImage), socket = placeOf("ui/circle"),
               type = placeOf(bumper->Type().Icon), plate = placeOf(bumper->RarityConfig().LevelParentImage);
    EXPECT_NEAR(socket.Size().x, socket.Size().y, 0.5f);
    EXPECT_TRUE(socket.Size().x > whole.Size().x / 5 && socket.Size().x < whole.Size().x / 2);
    EXPECT_TRUE(socket.Min.x < whole.Min.x && socket.Max.y > whole.Max.y) << "it stands out over the corner";
    // Screen y grows upwards here, so the top left corner is Min plus the height.
    EXPECT_LT(glm::distance(socket.Center(), whole.Min + Vec2(0, whole.Size().y)), socket.Size().x);
    EXPECT_EQ(socket.Intersection(type), type) << "the type within its socket";
    EXPECT_TRUE(plate.Center().x > whole.Center().x && plate.Center().y < whole.Center().y);
    EXPECT_LT(glm::distance(Vec2(plate.Max.x, plate.Min.y), Vec2(whole.Max.x, whole.Min.y)), whole.Size().x / 10)
        << "in the bottom right corner";
}

TEST_F(WidgetsTest, APriceShowsTheBalanceOverTheAmountAndIsRedWhileTheBalanceIsShort) {
    auto& price = Show([](UiParent parent) -> auto& { return AddPriceDisplay(parent, Place::Center({300, 60})); });
    const Text& text = *price.Object().GetInChildren<Text>();
    Counter(WeaponBlueprints).ResetCountable();
    Counter(WeaponBlueprints).Append(40);
    // A balance equal to the price is enough (40/40), and one short of it is not (40/41).
    for (const auto& [amount, shown, isShort] :
         {std::tuple{30.f, "40/30", false}, {40, "40/40", false}, {41, "40/41", true}, {2500, "40/2.5K", true}}) {
        SCOPED_TRACE(shown);
        price.Setup(CountableItemConfig::Of(WeaponBlueprints), amount);
        EXPECT_EQ(text.GetText(), shown);
        EXPECT_EQ(text.GetColor() != Colors::White, isShort);
        EXPECT_EQ(text.GetColor().A, 1);
    }
    EXPECT_THAT(Sprites(price.Object()), testing::Contains(CountableItemConfig::Of(WeaponBlueprints).Icon));
}

TEST_F(WidgetsTest, ACardShowsItsItemAndMarksANewOneUntilItIsTapped) {
    auto& service = Resolve<EquipmentService>();
    EquipmentPtr bumper = service.CreateNewEquipment(EquipmentId::Bumper1, RarityTypeId::Epic, 2);
    bumper->SetRecentlyReceived(true);
    auto& card = Show([](UiParent parent) -> auto& {
        return MakeInventoryItemView(AddNode(parent, "Card", Place::Center(Vec2(CardSide))), "card");
    });
    card.SetCountService(Resolve<CountService>());
    card.SetView(bumper);
    const Text& level = *card.Object().GetInChildren<Text>();
    // Levels count from 0 in the model and from 1 on the card.
    EXPECT_EQ(level.GetText(), "3");
    EXPECT_THAT(Sprites(card.Object()),
                IsSupersetOf({bumper->RarityConfig().BackgroundImage, bumper->RarityConfig().LevelParentImage,
                              bumper->Type().Icon, bumper->Icon()}));

    const std::vector texts = card.Object().GetAllInChildren<Text>();
    // The sign is found by the text's localization key, so the language in use doesn't matter.
    const SceneObject& sign =
        *(*std::ranges::find(texts, std::string("Equipment_New"), &Text::Term))->Object().Parent();
    EXPECT_TRUE(sign.IsActive());
    // It springs out, and now and then swells a little and back.
    const auto size = [&sign] { return sign.LocalScale().x; };
    // No frame has run since SetView, so the sign is still at 0 when the wait begins.
    ExpectEasedAlong(size, 0, 1, Ease::OutBack, 0.5f);
    EXPECT_EQ(sign.LocalScale(), Vec3(1));
    // The swell comes at intervals, so up to 7 seconds are allowed; just its growing half, 0.2
    // seconds to 1.1, is compared.
    ExpectEasedAlong(size, 1, 1.1f, Ease::InOutSine, 0.2f, 7);

    // It follows the item's level.
    for (const UpgradeCondition& line : *bumper->TryGetUpgradePrice()) Counter(line.Resource->Id).Append(line.Amount);
    service.Upgrade(*bumper);
    EXPECT_EQ(level.GetText(), "4");

    card.SelectButton().Click();
    EXPECT_FALSE(sign.IsActive());
    EXPECT_FALSE(bumper->IsReceivedRecently());
    bumper->SetRecentlyReceived(true);
    const EquipmentPtr gun = service.FindActive(EquipmentType::Weapon);
    // The old item is marked and the new one is not, so a sign still tied to the bumper would
    // show.
    gun->SetRecentlyReceived(false);
    card.SetView(gun);
    EXPECT_FALSE(sign.IsActive());
    // A card that has moved on to another item no longer follows the first.
    for (const UpgradeCondition& line : *bumper->TryGetUpgradePrice()) Counter(line.Resource->Id).Append(line.Amount);
    // Both events concern the bumper; a handler left from it would overwrite the gun's level here.
    service.Upgrade(*bumper);
    service.Disassemble(*bumper);
    EXPECT_EQ(level.GetText(), std::to_string(gun->LevelForView()));
    EXPECT_THAT(Sprites(card.Object()), testing::Not(testing::Contains(bumper->Icon())));
    bumper = service.CreateNewEquipment(EquipmentId::Bumper1, RarityTypeId::Epic, 2);
    bumper->SetRecentlyReceived(true);
    card.SetView(bumper);
    // By now the half-second spring is over, and the sign, used a second time, must have reached
    // its full size.
    RunFor(1.5);
    EXPECT_EQ(sign.LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ARewardedAmountRisesWithItsIconAndThenSaysItsName) {
    auto& view =
        SceneContainer().Instantiate<IRewardCountableView>(IRewardCountableView::DefaultTemplate, _screen.Get());
    view.ShowReward(CountableItemConfig::Of(Gems), 2500);
    const Text& name = *view.Rect().Object().GetAllInChildren<Text>().back();
    EXPECT_THAT(Texts(view.Rect().Object()), testing::Contains("2.5K"));
    EXPECT_THAT(Sprites(view.Rect().Object()), testing::Contains(CountableItemConfig::Of(Gems).Icon));
    Time::SetScale(0);
    view.Launch();
    RunFrames(2);
    // Two frames in, the view is already at about three quarters of its size and on its way to 1.
    EXPECT_NEAR(view.Rect().Object().LocalScale().x, 0.75, 0.05);
    RunFrames(18);
    // The name waits at scale 0 while the icon rises, and springs out after that.
    EXPECT_EQ(name.Object().LocalScale().x, 0);
    ExpectEasedAlong([&] { return name.Object().LocalScale().x; }, 0, 1, Ease::OutBack, 0.4f);
    RunFrames(20);
    EXPECT_LT(glm::distance(view.Rect().AnchoredPosition(), Vec2(0, 380)), 0.01);
    EXPECT_LT(glm::distance(view.Rect().Object().LocalScale(), Vec3(1)), 0.01);
    EXPECT_EQ(name.Term(), CountableItemConfig::Of(Gems).NameKey);
    EXPECT_EQ(name.Object().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace app
