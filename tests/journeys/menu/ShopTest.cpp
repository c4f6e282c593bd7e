#include "MenuTest.h"
#include "engine/localization/Localization.h"
#include "model/equipment/EquipmentService.h"
#include "model/shop/PurchaseController.h"

namespace app {
namespace {

using testing::ElementsAre;
using enum CountableItemId;

class ShopTest : public MenuTest {
protected:
    Purchase& Offer(PurchaseId id) const { return Resolve<PurchaseController>().GetPurchase(id); }
    float AmountOf(PurchaseId id) const { return Offer(id).ContentPack().at(0)->GetFinalAmount(); }
    size_t ItemCount() const { return Resolve<EquipmentService>().AllEquipment().size(); }

    void ScrollTo(const std::string& button) {
        for (int i = 0; i < 12 && !CanTap(button); ++i) {
            Do("drag 360 900 360 600 1");
            RunFor(2);
        }
    }
};

TEST_F(ShopTest, AChestIsBoughtByVideoByKeyAndForGems) {
    const size_t items = ItemCount();
    Counter(Gems).Append(Offer(PurchaseId::CoolChestForGems).GetPrice() + 7);
    Press("nav/shop");
    EXPECT_FALSE(CanTap("shop/CoolChestForGems"));
    Press("shop/CoolChestForKey");
    EXPECT_EQ(ItemCount(), items);

    WatchVideo("shop/CoolChestForAd");
    Tap("ChestOpenDialog/close");
    EXPECT_FALSE(CanTap("shop/CoolChestForAd") || CanTap("shop/CoolChestForKey"));

    Counter(KeyGold).Append(1);
    Tap("shop/CoolChestForKey");
    RunFor(2);
    EXPECT_TRUE(
        IsShown(Localization::Get().Translate(Resolve<EquipmentService>().AllEquipment().back()->EquipmentNameTerm())));
    Tap("ChestOpenDialog/close");
    Tap("shop/CoolChestForGems");
    Tap("ChestOpenDialog/close");
    Press("shop/CoolChestForGems");

    Restart();
    EXPECT_EQ(ItemCount(), items + 3);
    EXPECT_EQ(Balance(Gems), 7);
    EXPECT_EQ(Balance(KeyGold), 0);
}

TEST_F(ShopTest, EachChestFallsAndOpensInItsOwnArt) {
    Counter(KeyGold).Append(1);
    Counter(KeySilver).Append(1);
    Press("nav/shop");
    for (const auto& [chest, closed, open] : {std::tuple{"Cool", "shop/CoolChestClosed", "shop/CoolChestOpen"},
                                              {"Special", "shop/SpecialChestClosed", "shop/SpecialChestOpen"}}) {
        SCOPED_TRACE(chest);
        Tap(fmt::format("shop/{}ChestForKey", chest));
        const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        const auto chestArt = [&dialog] {
            std::vector<std::string> art = Sprites(dialog);
            std::erase_if(art, [](const std::string& sprite) { return !sprite.starts_with("shop/"); });
            return art;
        };
        RunFor(0.4);
        EXPECT_THAT(chestArt(), ElementsAre(closed));
        RunFor(1.2);
        EXPECT_THAT(chestArt(), ElementsAre(open));
        Tap("ChestOpenDialog/close");
        RunFor(1);
    }
}

TEST_F(ShopTest, AChestDrawsAgainHoweverEarlyItsDialogIsClosed) {
    Counter(KeySilver).Append(1);
    const auto content = Offer(PurchaseId::SpecialChestForKey).ContentPack().at(0);
    Press("nav/shop");
    Tap("shop/SpecialChestForKey");
    Resolve<IDialogService>().ActiveDialogs().back()->Hide();
    RunFor(2);
    EXPECT_NE(Offer(PurchaseId::SpecialChestForKey).ContentPack().at(0), content);
}

TEST_F(ShopTest, NothingCanBeTappedBetweenAVideoAndItsReward) {
    Press("nav/shop");
    Tap("shop/CoolChestForAd");
    RunUntil([this] { return CanTap("ChestOpenDialog/close") || CanTap("nav/main"); }, 10);
    EXPECT_FALSE(CanTap("nav/main"));
    EXPECT_EQ(Offer(PurchaseId::CoolChestForAd).PurchaseCount(), 1);
}

TEST_F(ShopTest, AFreeChestAndItsBadgeComeBackWhenTheWaitIsOver) {
    Press("nav/shop");
    for (const char* chest : {"shop/CoolChestForAd", "shop/SpecialChestForAd"}) {
        EXPECT_TRUE(TabHasBadge(0));
        WatchVideo(chest);
        Tap("ChestOpenDialog/close");
    }
    EXPECT_FALSE(TabHasBadge(0));
    RunFor(Offer(PurchaseId::SpecialChestForAd).TimeLeftToAvailableStatus() + 2);
    EXPECT_TRUE(TabHasBadge(0));
    EXPECT_TRUE(CanTap("shop/SpecialChestForAd"));
}

TEST_F(ShopTest, AGemPackIsCancelledOrBoughtAndADoubledOneOnlyOnce) {
    Press("counters/gems");
    Tap("shop/GemsPack_M");
    Press("store/cancel");
    EXPECT_EQ(Balance(Gems), 0);
    Tap("shop/GemsPack_M");
    Press("store/confirm");

    ScrollTo("shop/GemsPack_S_X2");
    Tap("shop/GemsPack_S_X2");
    Press("store/confirm");
    EXPECT_FALSE(CanTap("shop/GemsPack_S_X2"));
    EXPECT_TRUE(IsShown("Sold out"));

    Press("counters/money");
    Press("shop/MoneyPack_S");

    Restart();
    using enum PurchaseId;
    EXPECT_EQ(Balance(Gems), AmountOf(GemsPack_M) + AmountOf(GemsPack_S_X2) - Offer(MoneyPack_S).GetPrice());
    EXPECT_EQ(Balance(Money), AmountOf(MoneyPack_S));
}

TEST_F(ShopTest, FuelIsBoughtInItsDialogWithoutLeavingThePage) {
    const float fuel = Balance(Fuel);
    Press("counters/fuel");
    Press("shop/EnergyForGems");
    EXPECT_EQ(Balance(Fuel), fuel);

    Counter(Gems).Append(Offer(PurchaseId::EnergyForGems).GetPrice());
    Press("shop/EnergyForGems");
    WatchVideo("shop/EnergyForAd");
    Press("EnergyPurchaseDialog/close");
    EXPECT_TRUE(CanTap("main/start"));

    Restart();
    EXPECT_EQ(Balance(Fuel), fuel + AmountOf(PurchaseId::EnergyForGems) + AmountOf(PurchaseId::EnergyForAd));
    EXPECT_EQ(Balance(Gems), 0);
}

}  // namespace
}  // namespace app
