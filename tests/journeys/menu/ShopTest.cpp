/*
 * Plays the shop through its buttons and checks what the player then sees, hears and owns. A
 * typical test grants keys or gems through Counter, opens the shop, taps an offer, runs the game
 * until the dialog has reached the wanted moment, and reads the texts and sprites of the last
 * active dialog. Prices and amounts are asked of the purchase itself, so the balances expected
 * follow the shop's configuration. Where a purchase must outlast the session, the test restarts
 * the game before it reads the balances.
 */
#include "MenuTest.h"
#include "content/menu/ShopTiles.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/localization/Localization.h"
#include "foundation/text/TextUtils.h"
#include "model/equipment/EquipmentService.h"
#include "model/shop/PurchaseController.h"
#include "model/shop/content/GenItems.h"
#include "model/shop/content/PurchaseContent.h"
#include "support/Curves.h"
#include "ui/shop/PremShopPage.h"
#include "ui/shop/ResourceShopItemView.h"
#include "ui/widgets/effects/PulseEffect.h"
#include "ui/widgets/effects/ShineEffect.h"

namespace app {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using enum CountableItemId;

// Adds to the menu helpers the ways to reach an offer's data by its id and its button by its
// control name. The two are separate routes: the first asks the model, the second the scene, and
// the tests compare one with the other.
class ShopTest : public MenuTest {
protected:
    Purchase& Offer(PurchaseId id) const { return Resolve<PurchaseController>().GetPurchase(id); }
    // Counts the first content of the pack alone, and throws when the pack is empty.
    float AmountOf(PurchaseId id) const { return Offer(id).ContentPack().at(0)->GetFinalAmount(); }
    size_t ItemCount() const { return Resolve<EquipmentService>().AllEquipment().size(); }

    // Finds buttons that are on the scene but not on offer too, such as a chest's gem price while
    // its video is shown, so finding one does not mean it can be tapped. Throws when there is
    // none, which lets callers use the reference unchecked.
    static Button& ButtonNamed(std::string_view name) {
        for (Button* button : FindAll<Button>()) {
            if (button->ControlName() == name) return *button;
        }
        throw std::runtime_error(fmt::format("no button named {}", name));
    }
    /// How far the key's price swells and shrinks over a second.
    void ExpectKeyPulses(bool pulses) {
        const SceneObject& price = ButtonNamed("shop/CoolChestForKey").Object().GetInChildren<PulseEffect>()->Object();
        // The bounds start beyond the scales expected, so the first frame sets both. A swing from
        // 1 to 1.1 is 0.1 and counts as a pulse; one from 1 to 1.04 stays under the 0.05 threshold
        // and counts as rest.
        float least = 10, most = 0;
        for (int frame = 0; frame < Fps; ++frame) {
            RunFrames(1);
            least = std::min(least, price.LocalScale().x);
            most = std::max(most, price.LocalScale().x);
        }
        EXPECT_EQ(most - least > 0.05f, pulses) << least << " to " << most;
    }
    static bool KeyShines() {
        return ButtonNamed("shop/CoolChestForKey").Object().GetInChildren<ShineEffect>()->IsActiveAndEnabled();
    }
    static Rect ScreenRectOf(std::string_view button) { return RectOf(ButtonNamed(button)).ScreenRect(); }

    // Drags the list by 300 at a time until the button can be tapped, and lets it settle after
    // each drag. After twelve drags it returns without failing, so a button never reached shows up
    // in the caller's next step.
    void ScrollTo(const std::string& button) {
        for (int i = 0; i < 12 && !CanTap(button); ++i) {
            Do("drag 360 900 360 600 1");
            RunFor(2);
        }
    }
};

TEST_F(ShopTest, AChestIsBoughtByVideoByKeyAndForGems) {
    const size_t items = ItemCount();
    // Pays for one chest and leaves 7. The second press on the gem price, near the end, must then
    // be refused, which holds as long as a chest costs more than 7.
    Counter(Gems).Append(Offer(PurchaseId::CoolChestForGems).GetPrice() + 7);
    Press("nav/shop");
    EXPECT_FALSE(CanTap("shop/CoolChestForGems"));
    // No key is held yet, so this tap must give nothing.
    Press("shop/CoolChestForKey");
    EXPECT_EQ(ItemCount(), items);

    WatchVideo("shop/CoolChestForAd");
    Tap("ChestOpenDialog/close");
    EXPECT_FALSE(CanTap("shop/CoolChestForAd") || CanTap("shop/CoolChestForKey"));

    Counter(KeyGold).Append(1);
    Tap("shop/CoolChestForKey");
    RunFor(2);
    // The newest item stands last in AllEquipment, and its translated name must be a whole text on
    // the screen, not a part of one.
    EXPECT_TRUE(
        IsShown(Localization::Get().Translate(Resolve<EquipmentService>().AllEquipment().back()->EquipmentNameTerm())));
    Tap("ChestOpenDialog/close");
    Tap("shop/CoolChestForGems");
    Tap("ChestOpenDialog/close");
    Press("shop/CoolChestForGems");

    // Three chests were paid for, by video, key and gems, and the two refused taps add none.
    // Reading after a restart shows that the items and balances were kept and not just held in
    // memory.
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
        // Keeps only the sprites from the shop folder, so ElementsAre also proves that the closed
        // and the open chest are not shown together.
        const auto chestArt = [&dialog] {
            std::vector<std::string> art = Sprites(dialog);
            std::erase_if(art, [](const std::string& sprite) { return !sprite.starts_with("shop/"); });
            return art;
        };
        // At 0.4 seconds the chest has landed but is still shut; 1.2 seconds later, at 1.6, it has
        // opened.
        RunFor(0.4);
        EXPECT_THAT(chestArt(), ElementsAre(closed));
        RunFor(1.2);
        EXPECT_THAT(chestArt(), ElementsAre(open));
        Tap("ChestOpenDialog/close");
        // Lets the closed dialog go, since the next round takes the last active dialog for its
        // own.
        RunFor(1);
    }
}

TEST_F(ShopTest, AChestTileOffersItsVideoThenItsKeyBesideThePriceOrThePriceAlone) {
    Press("nav/shop");
    // The size of the video button while it shares the tile with the key is the measure for the
    // later layouts, so it is taken before anything is bought.
    const Rect ad = ScreenRectOf("shop/CoolChestForAd");
    EXPECT_TRUE(CanTap("shop/CoolChestForAd") && CanTap("shop/CoolChestForKey"));
    EXPECT_FALSE(CanTap("shop/CoolChestForGems"));
    EXPECT_EQ(ScreenRectOf("shop/CoolChestForKey").Size(), ad.Size());
    // Keys held over keys needed: 0/1 now, and 1/1 once a key has been added below.
    EXPECT_THAT(Texts(ButtonNamed("shop/CoolChestForKey").Object()), ElementsAre("0/1"));
    EXPECT_FALSE(KeyShines());
    ExpectKeyPulses(false);

    // Watching the video starts its wait. With no key in hand both buttons then leave, and the gem
    // price has the tile to itself and grows wider at the same height.
    WatchVideo("shop/CoolChestForAd");
    Press("ChestOpenDialog/close");
    EXPECT_FALSE(CanTap("shop/CoolChestForAd") || CanTap("shop/CoolChestForKey"));
    const Rect alone = ScreenRectOf("shop/CoolChestForGems");
    EXPECT_GT(alone.Size().x, ad.Size().x);
    EXPECT_EQ(alone.Size().y, ad.Size().y);
    EXPECT_THAT(Texts(ButtonNamed("shop/CoolChestForGems").Object()),
                ElementsAre(*Offer(PurchaseId::CoolChestForGems).TryGetPriceString()));

    // A key gained while the shop is open must bring the key button back without the page being
    // reopened. The price then narrows to make room for it.
    Counter(KeyGold).Append(1);
    RunFor(1);
    const Rect key = ScreenRectOf("shop/CoolChestForKey"), price = ScreenRectOf("shop/CoolChestForGems");
    EXPECT_TRUE(CanTap("shop/CoolChestForKey") && CanTap("shop/CoolChestForGems"));
    EXPECT_THAT(Texts(ButtonNamed("shop/CoolChestForKey").Object()), ElementsAre("1/1"));
    EXPECT_TRUE(KeyShines());
    ExpectKeyPulses(true);
    EXPECT_LT(price.Size().x, alone.Size().x);
    EXPECT_LT(key.Size().x, ad.Size().x);
    EXPECT_EQ(key.Size().y, ad.Size().y);
    EXPECT_TRUE(key.Intersection(price).IsEmpty()) << "side by side";
}

TEST_F(ShopTest, EachChestsInfoShowsItsArtItsWordsAndItsOwnChances) {
    Press("nav/shop");
    // The last two columns are a rarity this chest can give and one it cannot. They are swapped
    // between the rows, so a dialog that showed the same chances for both chests would fail one of
    // them.
    for (const auto& [chest, art, words, rarity, other] :
         {std::tuple{"Cool", "shop/CoolChestClosed", "Shop_Cool_Chest_Info", "Epic", "Common"},
          {"Special", "shop/SpecialChestClosed", "Shop_Special_Chest_Info", "Common", "Epic"}}) {
        SCOPED_TRACE(chest);
        Press(fmt::format("shop/{}ChestInfo", chest));
        const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        EXPECT_THAT(Sprites(dialog), Contains(art));
        EXPECT_THAT(Texts(dialog), IsSupersetOf({Localization::Get().Translate(words), std::string(rarity)}));
        EXPECT_THAT(Texts(dialog), Not(Contains(other)));
        Press("ChestInfoDialog/close");
    }
}

TEST_F(ShopTest, EachChestsInfoGivesEachRaritysChanceAsItsShareOfTheChestsWeights) {
    Press("nav/shop");
    for (const content::ChestKind& chest : {content::CoolChest, content::SpecialChest}) {
        SCOPED_TRACE(chest.Name);
        // Both casts are to references, so a chest configured with another kind of generator or
        // item ends the test with an exception instead of comparing the wrong weights.
        const auto& generator =
            dynamic_cast<const StaticGenerator&>(*content::ConfigOf(chest.ForGems).ContentGenerator);
        const auto& rarities = dynamic_cast<const EquipmentProb&>(*generator.Items.at(0)).Rarities;
        // The weights are summed as floats so that the division below keeps its fraction. Weights
        // of 1 and 3 would total 4 and be expected as 25% and 75%.
        float total = 0;
        for (const auto& rarity : rarities) total += static_cast<float>(rarity.GetWeight());
        std::vector<std::string> expected;
        for (const auto& rarity : rarities) {
            expected.push_back(fmt::format("{:.0f}%", 100 * static_cast<float>(rarity.GetWeight()) / total));
        }
        // A single rarity would read 100% whatever its weight, and would prove nothing about
        // shares.
        ASSERT_GE(expected.size(), 2u);
        Press(fmt::format("shop/{}ChestInfo", chest.Name));
        std::vector<std::string> chances = Texts(Resolve<IDialogService>().ActiveDialogs().back()->Object());
        // Dropping the other texts leaves the percentages in the order shown, so the comparison
        // checks their order against the configuration as well as their values.
        std::erase_if(chances, [](const std::string& text) { return !text.ends_with('%'); });
        EXPECT_EQ(chances, expected);
        Press("ChestInfoDialog/close");
    }
}

TEST_F(ShopTest, AnOpenedChestIsClaimedWithAGreenButton) {
    Counter(KeyGold).Append(1);
    Press("nav/shop");
    Tap("shop/CoolChestForKey");
    RunFor(2);
    const auto buttons = Resolve<IDialogService>().ActiveDialogs().back()->Object().GetAllInChildren<Button>();
    // The button's own control name is plain "close"; the dialog's name is put before it only when
    // it is tapped.
    const auto claim = std::ranges::find(buttons, std::string("close"), &Button::ControlName);
    ASSERT_NE(claim, buttons.end());
    EXPECT_EQ((*claim)->Object().Require<Image>().GetSprite(), "ui/button_green");
    Tap("ChestOpenDialog/close");
}

TEST_F(ShopTest, AChestFallsIntoPlaceOpensInRaysOfItsOwnTintAndOffersTheClaimLast) {
    Counter(KeySilver).Append(1);
    Counter(KeyGold).Append(1);
    Press("nav/shop");
    std::vector<Color> tints;
    for (const char* chest : {"Special", "Cool"}) {
        SCOPED_TRACE(chest);
        Tap(fmt::format("shop/{}ChestForKey", chest));
        // One frame is enough for the dialog to exist while the chest is still near the top of its
        // fall.
        RunFrames(1);
        const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        const auto images = dialog.GetAllInChildren<Image>();
        const auto art = std::ranges::find(images, fmt::format("shop/{}ChestClosed", chest), &Image::GetSprite);
        const auto rays = std::ranges::find(images, "icons/Rays", &Image::GetSprite);
        ASSERT_TRUE(art != images.end() && rays != images.end());
        // A reference to the chest's live transform, so each later reading of its centre gives the
        // position at that moment.
        const RectTransform& place = RectOf(**art);
        const float start = place.ScreenRect().Center().y;
        // The image search above finds the rays even while they are hidden, whereas Sprites lists
        // only what is shown. That is why the rays can be looked up now and still be counted as 0
        // until the chest opens.
        const auto raysShown = [&] { return std::ranges::count(Sprites(dialog), "icons/Rays"); };
        EXPECT_EQ(raysShown(), 0);
        RunFor(0.4);
        const float landed = place.ScreenRect().Center().y;
        // The margin of 500 is less than the full drop, because one frame of the fall has already
        // passed when the start is measured.
        EXPECT_GT(start, landed + 500) << "it falls from above";
        EXPECT_EQ(raysShown(), 0) << "until it opens";
        EXPECT_FALSE(CanTap("ChestOpenDialog/close"));
        // At 1.2 seconds the chest is open and the rays are out, but the claim must still wait, so
        // that it comes last.
        RunFor(0.8);
        EXPECT_EQ(raysShown(), 1);
        EXPECT_FALSE(CanTap("ChestOpenDialog/close"));
        RunFor(1);
        EXPECT_NEAR(place.ScreenRect().Center().y, landed, 2);
        const Vec3 scale = (*art)->Object().LocalScale();
        EXPECT_NEAR(scale.x, 1, 0.01f) << "back in shape after its squash";
        EXPECT_NEAR(scale.y, 1, 0.01f);
        // Kept by value, since the dialog and its images are closed before the two tints are
        // compared.
        tints.push_back((*rays)->GetColor());
        Tap("ChestOpenDialog/close");
        RunFor(1);
    }
    EXPECT_NE(tints[0], tints[1]);
}

TEST_F(ShopTest, AChestDropsSquashesSwellsAndSpringsOpenAlongItsCurves) {
    Counter(KeySilver).Append(1);
    Press("nav/shop");
    Tap("shop/SpecialChestForKey");
    const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    const auto images = dialog.GetAllInChildren<Image>();
    const Image& chest = **std::ranges::find(images, "shop/SpecialChestClosed", &Image::GetSprite);
    const Image& rays = **std::ranges::find(images, "icons/Rays", &Image::GetSprite);
    const auto buttons = dialog.GetAllInChildren<Button>();
    // The claim's growth is on the button's parent, not on the button itself.
    const SceneObject& claim = *(*std::ranges::find(buttons, "close", &Button::ControlName))->Object().Parent();
    std::vector<float> heights, widths, raysSizes, claimWidths;
    size_t opened = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        // Taken before this frame's values are added, so it is the index of the first frame with
        // another sprite. Zero stands for "not opened yet", which the assertion below relies on.
        if (!opened && chest.GetSprite() != "shop/SpecialChestClosed") opened = widths.size();
        heights.push_back(RectOf(chest).AnchoredPosition().y);
        widths.push_back(chest.Object().LocalScale().x);
        raysSizes.push_back(rays.Object().LocalScale().x);
        claimWidths.push_back(claim.LocalScale().x);
    }
    // From the first frame at which the value is other than it was at rest.
    const auto from = [](const std::vector<float>& seen, float rest) {
        // With a rest of 1, the samples 1, 1, 1.02, 1.1 become 1.02, 1.1. A value that never moved
        // gives an empty list.
        return std::vector(std::ranges::find_if(seen, [rest](float value) { return value != rest; }), seen.end());
    };
    // The last sample serves as the resting height, so the 150 frames must outlast the fall.
    const float rest = heights.back();
    ExpectEased(heights, rest + 700, rest, Ease::InQuad, 0.22f);
    const std::vector squash = from(widths, 1);
    ExpectEased(squash, 1, 1.2f, Ease::OutQuad, 0.08f);
    // The width first widens to 1.2 in the squash and returns. The slower swell to 1.14 is
    // measured from ten frames after the width first left 1, past that squash, so the offset must
    // move with the squash's timing.
    ExpectEased(std::vector(squash.begin() + 10, squash.end()), 1, 1.14f, Ease::InCubic, 0.46f);
    ASSERT_GT(opened, 0u);
    // The spring starts at the width the swell ended on, 1.14, and is timed from the frame where
    // the sprite changed.
    ExpectEased(std::vector(widths.begin() + static_cast<std::ptrdiff_t>(opened), widths.end()), 1.14f, 1,
                Ease::OutElastic, 0.6f);
    ExpectEased(from(raysSizes, 0), 0, 1, Ease::OutBack, 0.5f);
    ExpectEased(from(claimWidths, 0), 0, 1, Ease::OutBack, 0.25f);
}

TEST_F(ShopTest, TheShopSoundsABuyARefusalAndAChestsFallAndOpening) {
    // Listening starts straight after the tap, so short sounds are caught; the further second lets
    // the dialog or tile settle before the next step. The chest needs 1.5 seconds because its
    // opening sound comes after the default 0.5.
    const auto soundsOf = [this](const std::string& button, double seconds = 0.5) {
        Tap(button);
        const std::set<std::string> playing = SoundsDuring(seconds);
        RunFor(1);
        return playing;
    };
    Counter(KeySilver).Append(1);
    Press("nav/shop");
    EXPECT_THAT(soundsOf("shop/SpecialChestForKey", 1.5), IsSupersetOf({"ui/chest-drop", "ui/chest-open"}));
    Tap("ChestOpenDialog/close");

    // Exactly one pack's price: the first tap spends it all, so the same tap again is refused.
    // Each result must also lack the other's sound.
    Counter(Gems).Append(Offer(PurchaseId::MoneyPack_S).GetPrice());
    Press("counters/money");
    EXPECT_THAT(soundsOf("shop/MoneyPack_S"), AllOf(Contains("ui/purchase"), Not(Contains("ui/error"))));
    EXPECT_THAT(soundsOf("shop/MoneyPack_S"), AllOf(Contains("ui/error"), Not(Contains("ui/purchase"))));
}

TEST_F(ShopTest, ARewardCardShowsItsResourceAndItsWholeAmountOrItsItem) {
    ResourceContent coins(CountableItemConfig::Of(Money), 120);
    // The card must show the multiplied amount, 120 times 2 = 240, and not the base 120. A
    // substring is enough, so the card may write something around the number.
    coins.SetMultiplier(2);
    const EquipmentContent bumper(EquipmentConfig::Of(EquipmentId::Bumper1), RarityTypeId::Epic, 3, 1);
    SceneObject& screen = Menu().Object();
    IRewardContentView& coinsCard = coins.GetUiView(SceneContainer(), &screen);
    IRewardContentView& bumperCard = bumper.GetUiView(SceneContainer(), &screen);
    coinsCard.Launch();
    bumperCard.Launch();
    RunFor(2);
    EXPECT_THAT(Sprites(coinsCard.Rect().Object()), Contains(CountableItemConfig::Of(Money).Icon));
    EXPECT_THAT(Texts(coinsCard.Rect().Object()), Contains(testing::HasSubstr("240")));
    EXPECT_THAT(Sprites(bumperCard.Rect().Object()), IsSupersetOf({"equipment/Bumper1", "frames/Epic"}));
}

TEST_F(ShopTest, AChestDrawsAgainHoweverEarlyItsDialogIsClosed) {
    Counter(KeySilver).Append(1);
    const auto content = Offer(PurchaseId::SpecialChestForKey).ContentPack().at(0);
    Press("nav/shop");
    Tap("shop/SpecialChestForKey");
    // Hides the dialog directly, because its close button cannot be tapped this early in the
    // opening. The next draw must not depend on the animation having run to its end.
    Resolve<IDialogService>().ActiveDialogs().back()->Hide();
    RunFor(2);
    EXPECT_NE(Offer(PurchaseId::SpecialChestForKey).ContentPack().at(0), content);
}

TEST_F(ShopTest, NothingCanBeTappedBetweenAVideoAndItsReward) {
    Press("nav/shop");
    Tap("shop/CoolChestForAd");
    // Stops at whichever comes first, the reward's button or the menu underneath. If input were
    // let through between the video and the reward, the menu would win and the next check would
    // fail.
    RunUntil([this] { return CanTap("ChestOpenDialog/close") || CanTap("nav/main"); }, 10);
    EXPECT_FALSE(CanTap("nav/main"));
    // Shows that the video did end in a purchase, which the check above cannot tell from a wait
    // that ran out.
    EXPECT_EQ(Offer(PurchaseId::CoolChestForAd).PurchaseCount(), 1);
}

TEST_F(ShopTest, AFreeChestAndItsBadgeComeBackWhenTheWaitIsOver) {
    Press("nav/shop");
    // The badge stands for both free chests, so it must still be there after the first is taken
    // and go only after the second.
    for (const char* chest : {"shop/CoolChestForAd", "shop/SpecialChestForAd"}) {
        EXPECT_TRUE(TabHasBadge(0));
        WatchVideo(chest);
        Tap("ChestOpenDialog/close");
    }
    EXPECT_FALSE(TabHasBadge(0));
    // The wait is the special chest's own, with 2 seconds over, so that is the chest checked
    // afterwards.
    RunFor(Offer(PurchaseId::SpecialChestForAd).TimeLeftToAvailableStatus() + 2);
    EXPECT_TRUE(TabHasBadge(0));
    EXPECT_TRUE(CanTap("shop/SpecialChestForAd"));
}

TEST_F(ShopTest, APackTileShowsWhatItGivesForWhatPrice) {
    using enum PurchaseId;
    for (const auto& [counter, packs] : {std::pair{"counters/gems", std::vector{GemsPack_S, GemsPack_M}},
                                         {"counters/money", std::vector{MoneyPack_S, MoneyPack_M}}}) {
        Press(counter);
        RunFor(2);
        for (const PurchaseId id : packs) {
            SCOPED_TRACE(EnumName(id));
            const auto tiles = FindActive<ResourceShopItemView>();
            // A pack's tile carries the name of its purchase id as its object name, which ties the
            // view to the offer whose price and amount it must show.
            const auto tile =
                std::ranges::find(tiles, EnumName(id), [](const auto* view) { return view->Object().Name(); });
            ASSERT_NE(tile, tiles.end());
            const std::optional<std::string> price = Offer(id).TryGetPriceString();
            ASSERT_TRUE(price);
            EXPECT_THAT(Texts((*tile)->Object()), IsSupersetOf({TextUtils::ToShortString(AmountOf(id), 2), *price}));
            EXPECT_THAT(Sprites((*tile)->Object()), Not(Contains("icons/Refresh"))) << "the price has come";
        }
        Press("nav/main");
    }
}

TEST_F(ShopTest, EveryRowOfPacksSpansTheListAsAChestDoesInEqualTilesAndGaps) {
    Press("nav/shop");
    const SceneObject& page = FindActive<PremShopPage>().at(0)->Object();
    const Rect chest = RectOf(*page.Find("CoolChest")).ScreenRect();
    std::map<float, std::vector<Rect>> rows;
    for (const ResourceShopItemView* tile : FindActive<ResourceShopItemView>()) {
        const Rect place = RectOf(*tile).ScreenRect();
        // Tiles are grouped by their bottom edge, rounded so that tiny float differences do not
        // split a row: 411.8 and 412.3 both fall under 412.
        rows[std::round(place.Min.y)].push_back(place);
    }
    ASSERT_EQ(rows.size(), 6u);
    std::optional<float> gap;
    for (auto& [height, row] : rows) {
        SCOPED_TRACE(height);
        // Sorted from left to right, because the edge and gap checks below take neighbours in the
        // list for neighbours on the screen.
        std::ranges::sort(row, {}, [](const Rect& tile) { return tile.Min.x; });
        EXPECT_NEAR(row.front().Min.x, chest.Min.x, 0.5f);
        EXPECT_NEAR(row.back().Max.x, chest.Max.x, 0.5f);
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_NEAR(row[i].Size().x, row[0].Size().x, 0.5f);
            const float between = row[i].Min.x - row[i - 1].Max.x;
            EXPECT_GT(between, 0);
            // The first gap is compared with itself, as there is none before it; each later one is
            // compared with the gap before, across rows too.
            EXPECT_NEAR(between, gap.value_or(between), 0.5f) << "one gap for every row";
            gap = between;
        }
    }
}

TEST_F(ShopTest, TheFuelVideoIsOfferedFreeAndTheFuelForGemsAtItsPriceOnThePageAndInTheDialog) {
    const std::string free = Localization::Get().Translate("Shop_Free");
    const std::string price = *Offer(PurchaseId::EnergyForGems).TryGetPriceString();
    // Searches within one object only, because the page and the dialog both hold buttons with
    // these names and ButtonNamed might return the other one's.
    const auto buttonIn = [](const SceneObject& within, std::string_view name) -> const SceneObject& {
        for (const Button* button : within.GetAllInChildren<Button>()) {
            if (button->ControlName() == name) return button->Object();
        }
        throw std::runtime_error(fmt::format("no button named {}", name));
    };
    const auto expectCaptions = [&](const SceneObject& within) {
        const SceneObject& video = buttonIn(within, "shop/EnergyForAd");
        EXPECT_THAT(Texts(video), ElementsAre(free));
        EXPECT_THAT(Sprites(video), Contains("items/Ad"));
        EXPECT_THAT(Texts(buttonIn(within, "shop/EnergyForGems")), ElementsAre(price));
    };
    Press("nav/shop");
    // The fuel tile has to be scrolled to before it is read.
    ScrollTo("shop/EnergyForAd");
    RunFor(1);
    {
        SCOPED_TRACE("the shop page");
        expectCaptions(Menu().Object().GetInChildren<PremShopPage>()->Object());
    }

    Press("counters/fuel");
    const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    SCOPED_TRACE("the fuel dialog");
    expectCaptions(dialog);
    // A video watched redraws the tile, which says free still.
    WatchVideo("shop/EnergyForAd");
    RunFor(1);
    // Without a completed purchase the captions below would be those of the untouched tile, so the
    // test stops here.
    ASSERT_EQ(Offer(PurchaseId::EnergyForAd).PurchaseCount(), 1);
    expectCaptions(dialog);
}

TEST_F(ShopTest, EachButtonWearsTheColourOfWhatItDoes) {
    const auto faceOf = [](std::string_view name) { return ButtonNamed(name).Object().Require<Image>().GetSprite(); };
    // The start is the one raised yellow button of the main page.
    EXPECT_EQ(faceOf("main/start"), "ui/button_yellow");
    for (const char* side : {"main/quests", "main/settings"}) EXPECT_EQ(faceOf(side), "ui/button_blue") << side;
    // Green pays, yellow spends a key; the sandbox sheet confirms in green and turns back in red.
    Do("console Append Gems 100000");
    Press("counters/gems");
    // All three faces are read at once, though the gem price cannot be tapped while the video is
    // on offer.
    for (const char* chest : {"Special", "Cool"}) {
        SCOPED_TRACE(chest);
        EXPECT_EQ(faceOf(fmt::format("shop/{}ChestForGems", chest)), "ui/button_green");
        EXPECT_EQ(faceOf(fmt::format("shop/{}ChestForAd", chest)), "ui/button_green");
        EXPECT_EQ(faceOf(fmt::format("shop/{}ChestForKey", chest)), "ui/button_yellow");
    }
    Tap("shop/GemsPack_M");
    EXPECT_EQ(faceOf("store/confirm"), "ui/button_green");
    EXPECT_EQ(faceOf("store/cancel"), "ui/button_red");
}

TEST_F(ShopTest, AGemPackIsCancelledOrBoughtAndADoubledOneOnlyOnce) {
    Press("counters/gems");
    Tap("shop/GemsPack_M");
    Press("store/cancel");
    // Cancelling must grant nothing. Gems start at 0, so anything here would come from the
    // cancelled pack.
    EXPECT_EQ(Balance(Gems), 0);
    Tap("shop/GemsPack_M");
    Press("store/confirm");

    ScrollTo("shop/GemsPack_S_X2");
    Tap("shop/GemsPack_S_X2");
    Tap("store/confirm");
    // The tile answers its purchase on the spot, not at its next look at the purchase's status.
    RunFrames(2);
    EXPECT_FALSE(CanTap("shop/GemsPack_S_X2"));
    EXPECT_TRUE(IsShown("Sold out"));

    Press("counters/money");
    Press("shop/MoneyPack_S");

    Restart();
    using enum PurchaseId;
    // Each side is worked out after the restart. With packs giving 500 and 200 gems and money
    // costing 100, the balance would be 600: the cancelled pack adds nothing, and the doubled one
    // counts once.
    EXPECT_EQ(Balance(Gems), AmountOf(GemsPack_M) + AmountOf(GemsPack_S_X2) - Offer(MoneyPack_S).GetPrice());
    EXPECT_EQ(Balance(Money), AmountOf(MoneyPack_S));
}

TEST_F(ShopTest, FuelIsBoughtInItsDialogWithoutLeavingThePage) {
    const float fuel = Balance(Fuel);
    Press("counters/fuel");
    // There are no gems yet, so this is refused and the fuel stays as it was. The exact price is
    // granted next, which is why the gems end at 0.
    Press("shop/EnergyForGems");
    EXPECT_EQ(Balance(Fuel), fuel);

    Counter(Gems).Append(Offer(PurchaseId::EnergyForGems).GetPrice());
    Press("shop/EnergyForGems");
    WatchVideo("shop/EnergyForAd");
    Press("EnergyPurchaseDialog/close");
    // The dialog was opened over the main page, so the start button must be there again once it
    // closes.
    EXPECT_TRUE(CanTap("main/start"));

    Restart();
    EXPECT_EQ(Balance(Fuel), fuel + AmountOf(PurchaseId::EnergyForGems) + AmountOf(PurchaseId::EnergyForAd));
    EXPECT_EQ(Balance(Gems), 0);
}

TEST_F(ShopTest, FuelForVideosRunsOutForTheDayAndComesBackTheNext) {
    const float fuel = Balance(Fuel);
    Press("counters/fuel");
    int videos = 0;
    // Ends when the video is no longer offered; the cap of 20 only keeps a limit that never bites
    // from looping for ever. The count must then equal the configured daily limit.
    for (; videos < 20 && CanTap("shop/EnergyForAd"); ++videos) {
        EXPECT_FALSE(IsShown("Back tomorrow"));
        WatchVideo("shop/EnergyForAd");
    }
    EXPECT_EQ(videos, Offer(PurchaseId::EnergyForAd).Dto().DailyLimit);
    EXPECT_TRUE(IsShown("Back tomorrow"));
    // A spent daily limit has its own words, distinct from those of an offer that is gone for
    // good.
    EXPECT_FALSE(IsShown("Sold out"));
    EXPECT_EQ(Balance(Fuel), fuel + static_cast<float>(videos) * AmountOf(PurchaseId::EnergyForAd));

    // Half a day passes, 43,200 seconds, and not a whole one: the videos are due back with the new
    // day, not 24 hours after the last was watched. Restart takes no time away, so its two steps
    // are written out here.
    Relaunch(12 * 60 * 60);
    AwaitMenu();
    Press("counters/fuel");
    EXPECT_TRUE(CanTap("shop/EnergyForAd"));
    EXPECT_FALSE(IsShown("Back tomorrow"));
}

TEST_F(ShopTest, ACountersPlusOpensTheShopAtItsFirstPackOrAtTheListsEndWithoutAGap) {
    const SceneObject& page = Menu().Object().GetInChildren<PremShopPage>()->Object();
    const ScrollView& list = *page.GetInChildren<ScrollView>();
    for (const auto [counter, resource] : {std::pair{"counters/gems", Gems}, {"counters/money", Money}}) {
        SCOPED_TRACE(counter);
        // A plain tap, as Press would run a second and hide any movement of the list just after
        // opening. The first counter is tapped from the main page, the second with the shop
        // already open.
        Tap(counter);
        // 1 shows the list's top, 0 its bottom, and beyond them it is pulled over an end.
        const float position = list.NormalizedPosition().y;
        for (int frame = 0; frame < Fps / 2; ++frame) {
            ASSERT_GE(list.NormalizedPosition().y, 0) << "frame " << frame;
            ASSERT_LE(list.NormalizedPosition().y, 1) << "frame " << frame;
            RunFrames(1);
        }
        EXPECT_EQ(list.NormalizedPosition().y, position) << "the list stood still";
        const auto packs = page.GetAllInChildren<ResourceShopItemView>();
        // The first tile selling this resource, in the order the page holds them.
        const ResourceShopItemView& first =
            **std::ranges::find(packs, resource, &ResourceShopItemView::ResourceForSale);
        const float below = list.Object().InverseTransformPoint(first.Object().Position()).y;
        // Measured in the list's own space, where 0 is its top. At position 0 the list is at its
        // end and cannot scroll further, so the first pack may stand lower and is not checked.
        if (position > 0) EXPECT_NEAR(below, 0, 1) << "the first pack comes to the list's top";
        RunFor(1);
    }
}

}  // namespace
}  // namespace app
