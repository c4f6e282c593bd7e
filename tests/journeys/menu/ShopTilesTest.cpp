#include "MenuTest.h"
#include "model/shop/PurchaseController.h"
#include "ui/shop/ShopItemView.h"

namespace app {
namespace {

using Status = Purchase::Status;

// A chest tile also watches its key and gem offers, and each redraws the whole tile, so what a tile owes its
// player rests on each watch: it speaks once within a second of a change, and never while nothing changes.
TEST_F(MenuTest, ATilesWatchSpeaksWithinASecondOfTheEndOfAWaitAndNeverBefore) {
    Purchase& chest = Resolve<PurchaseController>().GetPurchase(PurchaseId::SpecialChestForAd);
    Press("nav/shop");
    WatchVideo("shop/SpecialChestForAd");
    Tap("ChestOpenDialog/close");
    ASSERT_EQ(chest.GetPurchaseStatus(), Status::WaitingForTimeLimit);

    int calls = 0;
    TaskScope watch;
    watch.Run(WatchPurchaseStatus(chest, [&calls] { ++calls; }));
    ASSERT_TRUE(RunUntil([&chest] { return chest.GetPurchaseStatus() != Status::WaitingForTimeLimit; },
                         chest.TimeLeftToAvailableStatus() + 1));
    EXPECT_EQ(calls, 0) << "the wait went on unchanged";
    RunFor(1.05);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(CanTap("shop/SpecialChestForAd"));
    RunFor(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace app
