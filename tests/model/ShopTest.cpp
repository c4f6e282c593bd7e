/*
 * Checks the shop from configuration to payout: parsing purchases and contents, prices, limits,
 * store transactions, video rewards and random draws. Some tests drive the launched shop and read
 * the counters, saves and analytics it leaves. Others build a single purchase from JSON with a
 * chosen history, then move the clock and ask for its status. Random contents are drawn many times
 * and compared by their set of outcomes or by their shares. A launch has to come first in each
 * test, except where a save is planted for it to read.
 */
#include "ModelTest.h"
#include "foundation/text/DateTimeExtensions.h"
#include "kit/ads/IAdvertisementService.h"
#include "model/shop/PurchaseLoader.h"
#include "model/shop/content/ContentReader.h"
#include "model/shop/store/PurchaseHandler.h"

namespace model {
namespace {

using enum PurchaseId;
using testing::ElementsAre;
using testing::HasSubstr;
using Status = Purchase::Status;

class ShopTest : public ModelTest {
protected:
    /// A purchase of 5 coins for gems, with these further members.
    Purchase MakePurchase(std::string_view members, PurchaseModel saved = {}) {
        // The parsed configuration is kept in the fixture so that it outlives the returned
        // purchase. The next call overwrites it, so finish with one purchase before making
        // another. The members follow a comma in the JSON, so at least one is needed.
        _shop = ReadPurchases(Json::Parse(fmt::format(R"({{"Contents": {{}}, "Purchases": {{"MoneyPack_S": {{
            "PriceType": "Gems", "Price": 10, "Content": [{{"Resource": "Money", "Amount": 5}}], {}}}}}}})",
                                                      members)),
                              {});
        return {_shop.PurchaseConfigs[0], {Resolve<CountService>(), Inventory()}, saved, Resolve<PurchaseHandler>()};
    }

    void LaunchAt(std::string_view date) {
        // The restart takes seconds from now, so the distance to the wanted date is worked out in
        // ticks and then divided.
        const int64_t ticks = DateTimeExtensions::ToDateTime(date) - Time::UtcTicks();
        RestartWorld(static_cast<double>(ticks) / Time::TicksPerSecond);
        Launch();
    }

    static std::vector<std::string> Draw(ContentGeneratorBase& generator) {
        ContentList contents;
        generator.AddContentTo(contents);
        std::vector<std::string> texts;
        for (const auto& content : contents) {
            // Resource content is named by its resource and equipment by its rarity, which gives
            // texts such as "10 Money" and "3 Epic". Equipment of different kinds but equal rarity
            // therefore looks the same.
            const auto* resource = dynamic_cast<const ResourceContent*>(content.get());
            const auto* item = dynamic_cast<const EquipmentContent*>(content.get());
            texts.push_back(fmt::format(
                "{} {}", content->Amount(),
                resource ? EnumName(resource->Resource().Id) : EnumName(item->CreatePreview()->RarityId())));
        }
        return texts;
    }

private:
    PurchaseDataContainer _shop;
};

TEST_F(ShopTest, EverythingIsOnSaleAndAResourcePriceIsPaidInFullOrNotAtAll) {
    Launch();
    for (const PurchaseId id : EnumValues<PurchaseId>()) {
        // None is an enum value with no purchase behind it.
        if (id != None) EXPECT_FALSE(Shop().GetPurchase(id).ContentPack().empty()) << EnumName(id);
    }

    const Purchase& pack = Shop().GetPurchase(MoneyPack_S);
    CountableItem& gems = Counter(CountableItemId::Gems);
    int shortfalls = 0;
    gems.HaveNotEnoughAmount.Subscribe(this, [&] { ++shortfalls; });
    // One gem short is the closest amount that must still be refused.
    gems.Append(pack.GetPrice() - 1);
    EXPECT_FALSE(Shop().CanBuy(MoneyPack_S));
    Shop().Buy(MoneyPack_S);
    // Only the attempt to buy announces the shortfall; asking CanBuy before it must not, or the
    // count would be 2.
    EXPECT_EQ(shortfalls, 1);
    EXPECT_EQ(pack.PurchaseCount(), 0);

    gems.Append(1);
    Shop().Buy(MoneyPack_S);
    // Both balances come from the save file straight after the purchase, so payment and goods must
    // be written before Buy returns.
    EXPECT_EQ(SavedBalance(CountableItemId::Gems), 0);
    EXPECT_EQ(SavedBalance(CountableItemId::Money), pack.ContentPack()[0]->GetFinalAmount());
}

TEST_F(ShopTest, ARisingPriceRisesByMoreEachTime) {
    Launch();
    // Each purchase adds 5 more than the one before, so the steps are 5, 10, 15 and 20. After n
    // purchases the price is 10 + 5 * n * (n + 1) / 2, which for n = 3 gives 40.
    Purchase purchase = MakePurchase(R"("PriceCoefficient": 5)");
    for (const char* price : {"10", "15", "25", "40", "60"}) {
        EXPECT_EQ(purchase.TryGetPriceString(), price);
        purchase.AppendPurchaseCounter();
    }
}

TEST_F(ShopTest, LimitsEndAtUtcMidnightOrAfterTheirInterval) {
    LaunchAt("03/05/2031 23:30:00");
    Purchase purchase = MakePurchase(R"("DailyLimit": 2, "TimeBetweenPurchase": 600, "PurchaseLimit": 3)");
    // The waits add up, because each call moves the clock on before it reads the status.
    const auto statusAfter = [&](double seconds) {
        World::Current().Idle(seconds);
        return purchase.GetPurchaseStatus();
    };
    // Bought at 23:30, it is held by the 600-second interval: still waiting after 598 seconds,
    // free after 600.
    purchase.AppendPurchaseCounter();
    EXPECT_EQ(statusAfter(598), Status::WaitingForTimeLimit);
    EXPECT_EQ(statusAfter(2), Status::Available);
    purchase.AppendPurchaseCounter();
    // The second buy, at 23:40, uses up the daily limit. Midnight is 1200 seconds away, so 1197
    // seconds is still too early and 1201 is past it, although the interval alone ended long
    // before.
    EXPECT_EQ(statusAfter(1197), Status::WaitingForTimeLimit);
    EXPECT_EQ(statusAfter(4), Status::Available);
    purchase.AppendPurchaseCounter();
    // The third buy reaches the total limit, which no wait lifts; 200000 seconds is more than two
    // days.
    EXPECT_EQ(statusAfter(200000), Status::LimitReached);

    const Purchase unlimited = MakePurchase(R"("DailyLimit": 2, "PurchaseLimit": 0)");
    EXPECT_EQ(unlimited.GetPurchaseStatus(), Status::Available) << "a limit of 0 is none";
}

TEST_F(ShopTest, ADailyLimitIsWaitedOutAtTheEndOfTheDayOfTheLastBuyEvenWhenTheClockWasSetBack) {
    LaunchAt("03/05/2031 12:00:00");
    const int64_t now = Time::UtcTicks();
    // The extra twenty-fourth of a day is one hour, so from noon these are 11:00 today and 11:00
    // on earlier days.
    const auto daysAgo = [now](int days) {
        return PurchaseCase{now - days * Time::TicksPerDay - Time::TicksPerDay / 24};
    };
    // Today's two buys came first; the last was made while the device's clock stood a day back.
    const Purchase purchase = MakePurchase(
        R"("DailyLimit": 2)", {.PurchaseCount = 3, .PurchaseHistory = {daysAgo(0), daysAgo(0), daysAgo(1)}});
    // The last entry is from yesterday, whose day ended at the midnight 12 hours ago, so the
    // countdown is already over. The status has to agree with it even though two entries carry
    // today's date.
    EXPECT_LE(purchase.TimeLeftToAvailableStatus(), 0);
    EXPECT_EQ(purchase.GetPurchaseStatus(), Status::Available) << "no countdown is left to wait for";

    // The same three buys in their natural order end with one from today, so the wait lasts until
    // the coming midnight, 12 hours after noon.
    const Purchase today = MakePurchase(R"("DailyLimit": 2)",
                                        {.PurchaseCount = 3, .PurchaseHistory = {daysAgo(1), daysAgo(0), daysAgo(0)}});
    EXPECT_EQ(today.GetPurchaseStatus(), Status::WaitingForTimeLimit);
    EXPECT_NEAR(today.TimeLeftToAvailableStatus(), 12 * 3600, 1);
}

TEST_F(ShopTest, WithoutAnIntervalABuyMadeWhileTheClockStoodAheadHoldsNothingUp) {
    LaunchAt("03/05/2031 12:00:00");
    // A forty-eighth of a day puts the buy half an hour in the future.
    const PurchaseModel ahead{.PurchaseCount = 1, .PurchaseHistory = {{Time::UtcTicks() + Time::TicksPerDay / 48}}};
    for (const char* limit : {R"("PurchaseLimit": 3)", R"("DailyLimit": 2)"}) {
        EXPECT_EQ(MakePurchase(limit, ahead).GetPurchaseStatus(), Status::Available) << limit;
    }
    // With an interval the future buy does count: its 600 seconds end about 40 minutes from now.
    EXPECT_EQ(MakePurchase(R"("TimeBetweenPurchase": 600)", ahead).GetPurchaseStatus(), Status::WaitingForTimeLimit);
}

TEST_F(ShopTest, APurchaseThatCannotBeSoldIsRefusedWithItsReason) {
    Launch();
    // The store knows just these two products, so any other StoreProductId has to be refused.
    const std::vector<SandboxProduct> store{{.Id = "gems_s"}, {.Id = "gems_m"}};
    const auto read = [&](std::string_view purchases) {
        return ReadPurchases(
            Json::Parse(fmt::format(R"({{"Contents": {{"Coins": [{{"Resource": "Money", "Amount": 5}}]}},
            "Purchases": {{{}}}}})",
                                    purchases)),
            store);
    };
    const std::string coins = R"("Content": "Coins")";
    // Each row breaks one rule and pairs the purchases with the reason expected in the error. A
    // negative coefficient shares the message of a negative price, since it would drive the price
    // down.
    for (const auto& [purchases, reason] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"("MoneyPack_S": {"PriceType": "Gems", "Price": 10, "Content": "Gold"})",
              "there is no content of that name"},
             {R"("MoneyPack_S": {"PriceType": "Gems", "Price": -1, )" + coins + "}", "a price must not be negative"},
             {R"("MoneyPack_S": {"PriceType": "Gems", "Price": 1, "PriceCoefficient": -1, )" + coins + "}",
              "a price must not be negative"},
             {R"("GemsPack_S": {"PriceType": "RealMoney", "StoreProductId": "gems_z", )" + coins + "}",
              "the store has no such product"},
             {R"("GemsPack_S": {"PriceType": "RealMoney", "StoreProductId": "gems_s", )" + coins +
                  R"(}, "GemsPack_L": {"PriceType": "RealMoney", "StoreProductId": "gems_s", )" + coins + "}",
              "another purchase has this StoreProductId too"},
             {R"("None": {"PriceType": "Ad", )" + coins + "}", "None is not a purchase"}}) {
        EXPECT_THAT([&] { read(purchases); }, testing::ThrowsMessage<JsonError>(HasSubstr(reason))) << purchases;
    }

    // These are the accepted edges of the same rules: a price and a coefficient of zero, and two
    // store purchases with different products.
    const PurchaseDataContainer free =
        read(R"("MoneyPack_S": {"PriceType": "Gems", "Price": 0, "PriceCoefficient": 0, )" + coins +
             R"(}, "GemsPack_S": {"PriceType": "RealMoney", "StoreProductId": "gems_s", )" + coins +
             R"(}, "GemsPack_M": {"PriceType": "RealMoney", "StoreProductId": "gems_m", )" + coins + "}");
    ASSERT_EQ(free.PurchaseConfigs.size(), 3);
    EXPECT_EQ(free.PurchaseConfigs[0].Price, 0);
    EXPECT_EQ(free.PurchaseConfigs[2].StoreProductId, "gems_m");
}

TEST_F(ShopTest, AnIntervalRunsFromTheWholeSecondOfTheBuyAsItIsSaved) {
    LaunchAt("03/05/2031 10:00:00");
    Purchase purchase = MakePurchase(R"("TimeBetweenPurchase": 600)");
    // The buy falls at 0.7 seconds past the second but is counted from the whole second. After
    // 599.2 more the interval has run 599.9 seconds and still holds; after another 0.3 it has run
    // 600.2 and is over, though only 599.5 have passed since the buy itself.
    World::Current().Idle(0.7);
    purchase.AppendPurchaseCounter();
    World::Current().Idle(599.2);
    EXPECT_EQ(purchase.GetPurchaseStatus(), Status::WaitingForTimeLimit);
    World::Current().Idle(0.3);
    EXPECT_EQ(purchase.GetPurchaseStatus(), Status::Available);
}

TEST_F(ShopTest, ALastingPurchaseIsAppliedAgainUnlessItsTimeIsUp) {
    Launch();
    // Building a purchase from a saved model is what applies it again, so the objects are dropped
    // and only the money counter is read.
    MakePurchase(R"("NeedToRestoreInNewSession": false)", {.PurchaseCount = 2});
    // The model carries no saved end time, so a purchase that lasts 60 seconds counts as expired
    // and pays nothing.
    MakePurchase(R"("NeedToRestoreInNewSession": true, "TimeBeforeWithdraw": 60)", {.PurchaseCount = 2});
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), 0);
    // A count of 2 still restores the content once, giving 5 coins and not 10.
    MakePurchase(R"("NeedToRestoreInNewSession": true)", {.PurchaseCount = 2});
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), 5);
    MakePurchase(R"("NeedToRestoreInNewSession": true)", {.PurchaseCount = 1});
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), 10) << "once bought is bought";
    MakePurchase(R"("NeedToRestoreInNewSession": true)", {.PurchaseCount = 0});
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), 10) << "never bought";
}

TEST_F(ShopTest, RealMoneyIsGrantedOnlyByTheSheetsConfirmButton) {
    LaunchAt("03/05/2031 10:00:00");
    const Purchase& offer = Shop().GetPurchase(GemsPack_S_X2);
    // The price comes from the store some frames after the launch, and until then the offer cannot
    // be bought.
    EXPECT_EQ(offer.GetPurchaseStatus(), Status::WaitingForPrice);
    ASSERT_TRUE(RunUntil([&] { return offer.IsPurchaseAvailable(); }));
    EXPECT_EQ(offer.TryGetPriceString(), "$0.99");

    Shop().Buy(GemsPack_S_X2);
    // A second request while the sheet is open must not open another.
    Shop().Buy(GemsPack_S_X2);
    EXPECT_EQ(Look()["dialogs"].Items().size(), 1);
    Tap("store/cancel");
    EXPECT_EQ(offer.PurchaseCount(), 0);

    // The listener reads the save file, so the gems have to be granted and written before the
    // event is raised. The comparison is at least, because the second pack adds to the gems of the
    // first.
    Shop().PurchaseBought.Subscribe(this, [](const Purchase& bought) {
        EXPECT_GE(SavedBalance(CountableItemId::Gems), bought.ContentPack()[0]->GetFinalAmount());
    });
    for (const PurchaseId id : {GemsPack_S_X2, GemsPack_M}) {
        Shop().Buy(id);
        Tap("store/confirm");
    }
    // The text stops before the last digit of the seconds, because the frames run since launch
    // make it vary. The date in the year 1 is the empty end time of a purchase that does not
    // expire.
    EXPECT_THAT(ReadSave("PurchaseModelsContainer").Dump(),
                HasSubstr(R"({"Id":19,"PurchaseCount":1,"_durationTo":"01/01/0001 00:00:00",)"
                          R"("_purchaseHistory":[{"DateTimeStr":"03/05/2031 10:00:0)"));
    const std::string events = AnalyticsText();
    // Occurrences are counted over the whole log: first_buy appears once for both purchases, while
    // the two purchase events appear once for each.
    for (const auto& [text, count] :
         {std::pair{"first_buy", 1}, {"shop_item_buy", 2}, {"in-app-purchase", 2}, {":4.99", 4}}) {
        int found = 0;
        for (size_t at = events.find(text); at != events.npos; at = events.find(text, at + 1)) ++found;
        EXPECT_EQ(found, count) << text;
    }

    Relaunch();
    EXPECT_EQ(Shop().GetPurchase(GemsPack_S_X2).GetPurchaseStatus(), Status::LimitReached);
}

TEST_F(ShopTest, OnlyPurchasedTransactionsOfKnownProductsAreGranted) {
    Launch();
    // The handler starts up over several frames, so the transactions are raised only once it
    // reports that it is ready.
    ASSERT_TRUE(RunUntil([&] { return Resolve<PurchaseHandler>().InitializeState(); }));
    std::vector<PurchaseId> granted, restored;
    Shop().PurchaseBought.Subscribe(this, [&](const Purchase& purchase) { granted.push_back(purchase.Id()); });
    Resolve<PurchaseHandler>().SuccessRestoring.Subscribe(this, [&](const auto& ids) { restored = ids; });

    using enum TransactionState;
    // The list mixes a restored, an unknown, an unnamed, a failed and a purchased transaction, and
    // goes through both events.
    const std::vector<BillingTransaction> transactions{{"gems_l", Restored},
                                                       {"stranger", Purchased},
                                                       {"", Purchased},
                                                       {"gems_s", Failed, "declined"},
                                                       {"gems_m", Purchased}};
    Resolve<IBillingService>().TransactionStateChanged.Raise(transactions);
    Resolve<IBillingService>().RestoreCompleted.Raise(transactions, std::nullopt);
    // Of the five only gems_m is both known and purchased. It is granted once, so the restore
    // event that carries it again grants nothing.
    EXPECT_THAT(granted, ElementsAre(GemsPack_M));
    // Restoring reports known products whatever their state, so even the failed gems_s is listed.
    // The order is that of the transactions.
    EXPECT_THAT(restored, ElementsAre(GemsPack_L, GemsPack_S, GemsPack_M));
    EXPECT_TRUE(WasLogged("unknown product 'stranger'"));
    EXPECT_TRUE(WasLogged("Failed transaction. Error: declined"));
}

TEST_F(ShopTest, AWatchedVideoPaysForFuel) {
    Launch();
    Tap("consent/accept");
    ASSERT_TRUE(RunUntil([this] { return Resolve<IAdvertisementService>().HasVideo(); }));
    // The amount is read just before buying, so refills during the wait for a video do not distort
    // the comparison.
    const float fuel = Counter(CountableItemId::Fuel).Amount();
    const Purchase& refill = Shop().GetPurchase(EnergyForAd);
    Shop().Buy(EnergyForAd);
    // Buy only starts the video; the purchase counts when the reward arrives.
    EXPECT_EQ(refill.PurchaseCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return refill.PurchaseCount() == 1; }, 40));
    EXPECT_EQ(Counter(CountableItemId::Fuel).Amount(), fuel + refill.ContentPack()[0]->GetFinalAmount());
}

TEST_F(ShopTest, AskingAgainBeforeAVideosRewardArrivesDoesNotGetPastTheDailyLimit) {
    Launch();
    Tap("consent/accept");
    ASSERT_TRUE(RunUntil([this] { return Resolve<IAdvertisementService>().HasVideo(); }));
    const Purchase& chest = Shop().GetPurchase(CoolChestForAd);
    const uint32_t limit = chest.Dto().DailyLimit;
    // The condition never holds, so it asks to buy at each check until the time runs out. That
    // time grows with the limit and leaves room for two videos more than it allows.
    RunUntil(
        [this] {
            Shop().Buy(CoolChestForAd);
            return false;
        },
        7 * (limit + 2));
    // Equality shows both that the limit was reached and that the requests made during a video did
    // not get past it.
    EXPECT_EQ(chest.PurchaseCount(), limit);
}

TEST_F(ShopTest, ABadSavedDateKeepsTheCount) {
    // The save is written before the first launch, so that launch has to cope with it. It holds an
    // unreadable end time, an impossible date, a negative count and a record with no count.
    WriteSave("PurchaseModelsContainer", R"({"Purchases":[{"Id":19,"PurchaseCount":1,"_durationTo":"soon",
        "_purchaseHistory":[{"DateTimeStr":"13/45/2030"},{"DateTimeStr":"01/02/2030 03:04:05"}]},
        {"Id":20,"PurchaseCount":-7}, {"Id":21}]})");
    Launch();
    EXPECT_EQ(Shop().GetPurchase(GemsPack_S_X2).GetPurchaseStatus(), Status::LimitReached);
    // Only the unreadable date is dropped from the history. The count stays at 1, and that is what
    // keeps the limit reached.
    EXPECT_EQ(Shop().GetPurchase(GemsPack_S_X2).PurchaseHistory().size(), 1);
    EXPECT_EQ(Shop().GetPurchase(GemsPack_M_X2).PurchaseCount(), 0);
    EXPECT_EQ(Shop().GetPurchase(GemsPack_L_X2).PurchaseCount(), 0) << "a record without a count was never bought";
    EXPECT_NE(Shop().GetPurchase(GemsPack_L_X2).GetPurchaseStatus(), Status::LimitReached);
}

TEST_F(ShopTest, ARunPaysForKillsAlwaysAndTheRestOnlyForAVictory) {
    Launch();
    // Zero figures are deliberate here: KillForResource 0 must not divide by zero, and rarities
    // whose weights are all 0 must still give an item.
    const auto generator = ReadContentGenerator(Json::Parse(R"({
        "RewardForKills": [{"KillForResource": 10, "Resources": {"Money": 5}}, {"KillForResource": 0, "Resources": {"Gems": 5}}],
        "StaticItems": [{"RandomEquipment": "Any", "Amount": 3, "Rarities": {"Epic": 0, "Rare": 0}}],
        "Picks": 2,
        "ProbableItems": [{"Probability": 1, "Resource": "Fuel", "Amount": 1},
                          {"Probability": 100000, "RandomResources": ["Spares", "KeyGold"], "Picks": 2, "Amount": 7}]})"));
    auto& rewards = dynamic_cast<LevelRewardContentGenerator&>(*generator);
    // 25 kills at one reward per 10 make 2 full rewards of 5, so 10 Money; the remaining 5 kills
    // pay nothing. The kills and the result have to be set before drawing.
    rewards.SetAllKills(25);
    // Here true gives the kill rewards alone and false adds the rest, so true stands for a lost
    // run.
    rewards.SetGameResult(true);
    EXPECT_THAT(Draw(rewards), ElementsAre("10 Money", "0 Gems"));
    rewards.SetGameResult(false);
    // Repeating the draw shows that the result does not depend on chance. Two picks from two
    // probable items take both, even with weights of 1 and 100000, because an item is not picked
    // twice.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_THAT(Draw(rewards),
                    testing::UnorderedElementsAre("10 Money", "0 Gems", "3 Epic", "7 Spares", "7 KeyGold", "1 Fuel"));
    }
    // The range may ask for 2 picks but there is one resource, so it is refused when read and not
    // at some later draw.
    EXPECT_THAT([] { ReadContentGenerator(Json::Parse(R"([{"RandomResources": ["Money"], "Picks": [1, 2]}])")); },
                testing::ThrowsMessage<JsonError>(HasSubstr("more Picks")));
}

TEST_F(ShopTest, AChestHoldsOneItemOfAnyKindButASkinAtItsRaritysWeight) {
    Launch();
    for (const PurchaseId id : {CoolChestForGems, SpecialChestForGems}) {
        SCOPED_TRACE(EnumName(id));
        Purchase& chest = Shop().GetPurchase(id);
        // The expected weights come from the chest's own configuration, so the test follows
        // changes to them. It relies on the first static item being random equipment; another
        // shape makes the cast throw.
        const auto& rarities = dynamic_cast<const EquipmentProb&>(
                                   *dynamic_cast<const StaticGenerator&>(*chest.Dto().ContentGenerator).Items.at(0))
                                   .Rarities;
        constexpr int Draws = 3000;
        std::map<RarityTypeId, int> byRarity;
        std::set<EquipmentId> kinds;
        for (int draw = 0; draw < Draws; ++draw) {
            // The content is drawn again without buying, so neither gems nor limits get in the way
            // of 3000 draws.
            chest.UpdateContent();
            ASSERT_EQ(chest.ContentPack().size(), 1);
            const auto& content = dynamic_cast<const EquipmentContent&>(*chest.ContentPack()[0]);
            const EquipmentPtr item = content.CreatePreview();
            EXPECT_EQ(content.Amount(), 1);
            EXPECT_EQ(item->Level(), 0);
            ASSERT_NE(item->Type().Id, EquipmentType::CarSkin);
            ++byRarity[item->RarityId()];
            kinds.insert(item->Id());
        }
        float total = 0;
        for (const auto& rarity : rarities) total += static_cast<float>(rarity.GetWeight());
        int drawn = 0;
        for (const auto& rarity : rarities) {
            const float share = static_cast<float>(byRarity[rarity.Type]) / Draws;
            // A rarity's share should be its weight over the total, as weights 3 and 1 give 0.75
            // and 0.25. With 3000 draws the standard deviation is at most about 0.009, so 0.03
            // leaves more than three of them.
            EXPECT_NEAR(share, static_cast<float>(rarity.GetWeight()) / total, 0.03f) << EnumName(rarity.Type);
            drawn += byRarity[rarity.Type];
        }
        EXPECT_EQ(drawn, Draws) << "no rarity that the chest does not name";
        // Every configured kind except the skins has to turn up at least once, so a kind that can
        // never be drawn fails here.
        EXPECT_EQ(kinds.size(), std::ranges::count_if(Inventory().Configs(), [](const EquipmentConfig* config) {
                      return config->Type->Id != EquipmentType::CarSkin;
                  }));
    }
}

TEST_F(ShopTest, ContentDrawsItsPicksAndAmountsFromTheirWholeRanges) {
    Launch();
    // Collects the different results of many draws. Each is sorted first, so the order within a
    // draw does not matter. Comparing the whole set checks both ways: nothing outside the range
    // appears and nothing inside it is missing.
    const auto outcomes = [](std::string_view json, int draws = 300) {
        const auto generator = ReadContentGenerator(Json::Parse(json));
        std::set<std::vector<std::string>> seen;
        for (int draw = 0; draw < draws; ++draw) {
            std::vector<std::string> texts = Draw(*generator);
            std::ranges::sort(texts);
            seen.insert(texts);
        }
        return seen;
    };
    using Outcomes = std::set<std::vector<std::string>>;
    EXPECT_EQ(outcomes(R"([{"Resource": "Money", "Amount": 7}, {"Resources": {"Gems": 2, "Spares": 0}}])"),
              (Outcomes{{"0 Spares", "2 Gems", "7 Money"}}));
    // One amount is drawn for the whole group, so 2 Gems never come with 3 Money. If picks,
    // resource and amount are equally likely, a single pick of one resource and amount has 1
    // chance in 12, and 300 draws will practically never miss it.
    EXPECT_EQ(
        outcomes(R"([{"RandomResources": ["Money", "Gems"], "Picks": [0, 2], "Amount": [2, 3]}])"),
        (Outcomes{{}, {"2 Money"}, {"3 Money"}, {"2 Gems"}, {"3 Gems"}, {"2 Gems", "2 Money"}, {"3 Gems", "3 Money"}}));
    // Without Picks one resource is taken.
    EXPECT_EQ(outcomes(R"([{"RandomResources": ["Money", "Gems"], "Amount": 4}])"),
              (Outcomes{{"4 Money"}, {"4 Gems"}}));
    // Two picks from two kinds give two separate items, which read alike because only amount and
    // rarity are shown.
    EXPECT_EQ(
        outcomes(R"([{"RandomEquipment": ["Bumper1", "Wheels1"], "Picks": 2, "Amount": 2, "Rarities": {"Rare": 1}}])"),
        (Outcomes{{"2 Rare", "2 Rare"}}));
    EXPECT_EQ(outcomes(R"({"ProbableItems": [{"Probability": 1, "Resource": "Money", "Amount": 1},
                                             {"Probability": 1, "Resource": "Gems", "Amount": 1}], "Picks": 2})"),
              (Outcomes{{"1 Gems", "1 Money"}}))
        << "no item is picked twice";

    const auto statics =
        ReadContentGenerator(Json::Parse(R"([{"Equipment": "Bumper1", "Rarity": "Epic", "Level": 3, "Amount": 2}])"));
    ContentList contents;
    statics->AddContentTo(contents);
    ASSERT_EQ(contents.size(), 1);
    const EquipmentPtr item = dynamic_cast<const EquipmentContent&>(*contents[0]).CreatePreview();
    // Kind, rarity and level belong to the item, while the amount belongs to the content around
    // it.
    EXPECT_EQ(std::tuple(item->Id(), item->RarityId(), item->Level(), contents[0]->Amount()),
              std::tuple(EquipmentId::Bumper1, RarityTypeId::Epic, 3, 2));

    const auto weighed = ReadContentGenerator(Json::Parse(R"({"ProbableItems": [
        {"Probability": 1, "Resource": "Money", "Amount": 1}, {"Probability": 3, "Resource": "Gems", "Amount": 1}]})"));
    int gems = 0;
    // Each comparison adds 1 or 0. Weights 1 and 3 should give gems in 3 of 4 draws, about 1500 of
    // 2000, and the tolerance of 0.04 is roughly four standard deviations.
    for (int draw = 0; draw < 2000; ++draw) gems += Draw(*weighed) == std::vector<std::string>{"1 Gems"};
    EXPECT_NEAR(gems / 2000.0, 0.75, 0.04);
}

TEST_F(ShopTest, ContentThatCannotBeDrawnIsRefusedWithItsReason) {
    Launch();
    // Each row has one fault: a negative amount, an empty resource list, a range reversed or of
    // three numbers, more picks than kinds, a level outside the rarity's range, or no known
    // content key.
    for (const auto& [json, reason] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"([{"Resource": "Money", "Amount": -1}])", "must not be negative"},
             {R"([{"Resources": {}}])", "needs at least one resource"},
             {R"([{"RandomResources": ["Money", "Gems"], "Amount": [3, 2]}])", "expected [least, most]"},
             {R"([{"RandomResources": ["Money", "Gems"], "Amount": [1, 2, 3]}])", "expected [least, most]"},
             {R"([{"RandomEquipment": ["Bumper1"], "Picks": 2}])", "more Picks"},
             {R"([{"Equipment": "Bumper1", "Level": -1}])", "no such Level"},
             {R"([{"Equipment": "Bumper1", "Rarity": "Common", "Level": 99}])", "no such Level"},
             {R"([{"Gold": 1}])", "needs one of"}}) {
        // Reading alone has to throw, so bad content is refused before anything is drawn from it.
        EXPECT_THAT([&] { ReadContentGenerator(Json::Parse(json)); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(reason)))
            << json;
    }
}

}  // namespace
}  // namespace model
