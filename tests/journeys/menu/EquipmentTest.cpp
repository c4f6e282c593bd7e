/*
 * Drives the equipment page and its dialogs through taps, drags and console commands, then
 * compares what is on screen with the equipment service, the counters and the sounds played. The
 * fixture launches the game and opens the page, and its helpers find the card or cell that shows a
 * given item, so tests name items and not positions. Changes need time to show: the helpers let
 * frames or seconds pass after an action, and a test that taps by itself has to do the same before
 * it reads animated state. Where saving matters, a test restarts the game and fetches its items
 * again from the new session.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/SceneView.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneGraph.h"
#include "foundation/text/NumberCulture.h"
#include "foundation/text/TextUtils.h"
#include "gameplay/player/view/CarAppearance.h"
#include "kit/dialog/DialogView.h"
#include "playtest/Look.h"
#include "support/GameTest.h"
#include "ui/equipment/CarRotator.h"
#include "ui/equipment/dialogs/CarCardView.h"
#include "ui/equipment/dialogs/EquipmentAbilityInfoItem.h"
#include "ui/equipment/page/ActiveEquipmentCellView.h"
#include "ui/equipment/page/EquipmentPageController.h"
#include "ui/equipment/stats/StatsPanel.h"
#include "ui/equipment/workbench/MergeEquipmentItemView.h"
#include "ui/equipment/workbench/ResetWorkbench.h"
#include "ui/equipment/workbench/Workbench.h"
#include "ui/widgets/price/CountableAmountDisplay.h"

namespace app {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using enum EquipmentId;
using enum RarityTypeId;

class EquipmentTest : public GameTest {
protected:
    // Runs before each test body, so a test starts with the consent given, the page open and the
    // items of a new player.
    EquipmentTest() {
        Launch();
        Tap("consent/accept");
        OpenPage();
    }

    void OpenPage() {
        Tap("nav/equipment");
        RunFor(1);
    }

    // What is read after this comes from the saved game. Item pointers from before belong to the
    // earlier session, so tests look their items up again.
    void Restart() {
        Relaunch();
        OpenPage();
    }

    EquipmentService& Items() const { return Resolve<EquipmentService>(); }
    // The call to at(0) throws when there is no page, which ends the test with an exception and
    // not with a bad reference.
    static EquipmentPageController& Page() { return *FindAll<EquipmentPageController>().at(0); }

    // The two frames let the page react to the new item before the test looks for its card.
    EquipmentPtr Give(EquipmentId id, RarityTypeId rarity = Common, int level = 0) {
        EquipmentPtr item = Items().CreateNewEquipment(id, rarity, level);
        RunFrames(2);
        return item;
    }

    /// The button of the reachable card that shows this item.
    static std::string CardOf(const EquipmentPtr& item, const std::string& dialog = {}) {
        // The same item can have a card on the page and another in a dialog's list. The dialog's
        // name in front of the button's picks the one in the dialog, and asking for a reachable
        // button rules out a card that is covered or scrolled away.
        for (const EquipmentItemView* view : FindAll<EquipmentItemView>()) {
            const std::string name = (dialog.empty() ? "" : dialog + "/") + view->SelectButton().ControlName();
            if (view->AttachedEquipment() == item && playtest::FindButton(name)) return name;
        }
        // A result and not an exception, because some tests expect an item to have no card.
        return "no card";
    }

    /// The reachable card that shows this item.
    static const EquipmentItemView* FindButtonView(const EquipmentPtr& item) {
        for (const EquipmentItemView* view : FindAll<EquipmentItemView>()) {
            if (view->AttachedEquipment() == item && playtest::FindButton(view->SelectButton().ControlName()))
                return view;
        }
        return nullptr;
    }

    // The wait comes before the lookup, since a list that is still settling may give the card
    // another name or place.
    void TapCard(const EquipmentPtr& item, const std::string& dialog = {}) {
        RunFor(0.5);
        Tap(CardOf(item, dialog));
    }

    void OpenInfo(const EquipmentPtr& item) {
        TapCard(item);
        Tap("equipment/info");
        RunFor(1);
    }

    /// What is heard of a tap on the button; then lets what it set moving come to rest.
    std::set<std::string> SoundsOf(const std::string& button) {
        // Sounds are gathered over the first half second. With the 1.5 seconds after it, a caller
        // can tap again two seconds later without hearing this tap's effects.
        Tap(button);
        const std::set<std::string> sounds = SoundsDuring(0.5);
        RunFor(1.5);
        return sounds;
    }

    /// The card of a workbench's list that shows this item.
    static const SceneObject& ListCardOf(const EquipmentPtr& item) {
        for (const MergeEquipmentItemView* view : FindActive<MergeEquipmentItemView>()) {
            if (view->AttachedEquipment() == item) return view->Object();
        }
        // Throws because callers go on to read the card's pictures. Use IsListed to ask whether
        // there is a card at all.
        throw std::runtime_error("no card in the list");
    }
    static bool IsListed(const EquipmentPtr& item) {
        return std::ranges::count(FindActive<MergeEquipmentItemView>(), item, &EquipmentItemView::AttachedEquipment) >
               0;
    }
    /// The colours of an object's pictures and texts.
    static std::vector<Color> Tints(const SceneObject& within) {
        // The colours come in the order of the object's children, so two results can be compared
        // only between cards of the same build.
        std::vector<Color> tints;
        for (const Graphic* graphic : within.GetAllInChildren<Graphic>()) tints.push_back(graphic->GetColor());
        return tints;
    }

    /// The view in a workbench's cell.
    static const SceneObject& CellView(const std::string& name) {
        // Control names carry no dialog prefix here, unlike the names given to Tap: "base" and not
        // "MergeEquipmentDialog/base".
        for (const EquipmentItemView* view : FindAll<EquipmentItemView>()) {
            if (view->SelectButton().ControlName() == name) return view->Object();
        }
        throw std::runtime_error("no cell named " + name);
    }

    /// Expects the cell to hint at the item that it waits for: the base's pictures, faded, and no level.
    static void ExpectHintAtTheBase(const std::string& cell) {
        // Needs an item in the base cell, as that is what the pictures are compared with. An alpha
        // strictly between 0 and 1 tells a hint from both a hidden picture and a real item.
        SCOPED_TRACE(cell);
        EXPECT_EQ(Sprites(CellView(cell)), Sprites(CellView("base")));
        for (const ShownPicture& picture : Pictures(CellView(cell))) {
            EXPECT_TRUE(picture.Alpha > 0 && picture.Alpha < 1) << testing::PrintToString(picture);
        }
        EXPECT_THAT(Texts(CellView(cell)), ElementsAre("?"));
    }

    // These double as the prefix of the dialogs' buttons, as in Merge + "/close".
    const std::string Merge = "MergeEquipmentDialog";
    const std::string Reset = "ResetEquipmentDialog";
};

// The second item is activated four frames after the first, while the card is still changing. The
// slot must finish shrinking before it shows the flamethrower, and must skip no part of that
// because of the hurry.
TEST_F(EquipmentTest, ASecondSwapInQuickSuccessionShrinksTheSlotsCardAwayBeforeTheLastItemGrowsIn) {
    const EquipmentPtr shotgun = Give(WeaponShotgun, Rare, 20);
    const EquipmentPtr flamethrower = Give(WeaponFlamethrower, Rare, 20);
    RunFor(1);
    const auto* slot = FindButtonView(Items().FindActive(EquipmentType::Weapon));
    ASSERT_TRUE(slot);
    // The frame of the card, which shrinks and grows as the slot changes hands.
    const SceneObject& frame = slot->Object().GetInChildren<Image>()->Object();
    ASSERT_EQ(frame.LocalScale().x, 1);

    shotgun->Activate();
    RunFrames(4);
    flamethrower->Activate();
    float smallest = 1;
    // Stops as soon as the new item is in the slot or the frame has shrunk to nothing, at most 60
    // frames on. If the item arrives first, the smallest scale seen stays above zero and the next
    // check fails.
    for (int step = 0; step < 60 && slot->AttachedEquipment() != flamethrower && smallest > 0; ++step) {
        RunFrames(1);
        smallest = std::min(smallest, frame.LocalScale().x);
    }
    EXPECT_EQ(smallest, 0) << "the card was still showing when the new item went into it";
    RunFor(1);
    EXPECT_EQ(slot->AttachedEquipment(), flamethrower);
    EXPECT_EQ(frame.LocalScale(), Vec3(1));
}

TEST_F(EquipmentTest, TheSlotsStandInPairsOnARackOnEitherSide) {
    const SceneObject& slots = *Page().Object().Find("Slots");
    std::vector<Rect> racks;
    for (const SceneObject* child : slots.Children()) {
        const Image* image = child->Get<Image>();
        if (image && image->GetSprite() == "ui/card") racks.push_back(RectOf(*child).ScreenRect());
    }
    ASSERT_EQ(racks.size(), 2u);
    std::vector<int> held(racks.size());
    for (const ActiveEquipmentCellView* slot : slots.GetAllInChildren<ActiveEquipmentCellView>()) {
        const Rect place = RectOf(*slot).ScreenRect();
        // The intersection equals the slot's own rectangle only when the slot lies wholly inside
        // the rack, so a slot that sticks out is counted for neither side.
        for (size_t i = 0; i < racks.size(); ++i) held[i] += racks[i].Intersection(place) == place;
    }
    EXPECT_THAT(held, ElementsAre(2, 2));
    EXPECT_LT(racks[0].Max.x, racks[1].Min.x);
}

TEST_F(EquipmentTest, EquippingSwapsTheSlotTheInventoryAndTheTurret) {
    const EquipmentPtr gun = Items().FindActive(EquipmentType::Weapon);
    const EquipmentPtr shotgun = Give(WeaponShotgun, Rare, 20);
    TapCard(shotgun);
    // Tapping the card is enough to take away its mark as a new item, before anything is equipped.
    EXPECT_FALSE(shotgun->IsReceivedRecently());
    Tap("equipment/apply");
    RunFor(1);

    // The swap has to show in three places: the shotgun's card is now the slot's, the old gun is
    // the only item in the inventory, and the car's model carries the new turret.
    EXPECT_EQ(CardOf(shotgun), "equipment/slot-Weapon");
    EXPECT_THAT(Page().InactiveEquipment().Items(), ElementsAre(gun));
    EXPECT_EQ(FindAll<CarAppearance>().at(0)->GetWeaponView().Object().Name(), "Shotgun");
    // Read from the car's entity after the swap, so the figure on the page is compared with the
    // one the game uses.
    const auto damage =
        Resolve<Entity>().GetPropertyGroup(PropertyGroupId::BaseValues).Get<float>(PropertyId::BaseDamage);
    EXPECT_THAT(Texts(), Contains(fmt::format("{}", damage)));

    Restart();
    EXPECT_EQ(Items().FindActive(EquipmentType::Weapon)->Id(), WeaponShotgun);
    Tap("equipment/slot-Weapon");
    // The same button takes an item off when it is already worn. The emptied slot then offers its
    // filter button in place of the item's.
    Tap("equipment/apply");
    EXPECT_FALSE(Items().FindActive(EquipmentType::Weapon));
    EXPECT_TRUE(CanTap("equipment/filter-Weapon"));
}

// Goes through three changes of one number: up to the end, down but cut short by leaving the page,
// and down to the end. After each, text, colour and scale must be exactly as at rest.
TEST_F(EquipmentTest, TheCarsDamageCountsUpInGreenAndDownInRed) {
    const auto damage = [this] {
        return Resolve<Entity>().GetPropertyGroup(PropertyGroupId::BaseValues).Get<float>(PropertyId::BaseDamage);
    };
    const float weak = damage();
    const auto texts = FindActive<PropertyGroupUIView>();
    // Finds the damage figure by its text, as there is no name to go by. The view stays the same
    // for the rest of the test, and only its text changes.
    const auto stat = std::ranges::find(texts, TextUtils::ToShortString(weak), [](const auto* view) {
        return view->Object().template Get<Text>()->GetText();
    });
    ASSERT_NE(stat, texts.end());
    const Text& shown = *(*stat)->Object().Get<Text>();
    const Color rest = shown.GetColor();
    /// The numbers shown on the way, whether the text was tinted nearer green than red, and how it swelled.
    const auto watch = [&] {
        // Samples 90 frames. The tint is judged by the difference between green and red, so the
        // exact shade may change, and the margins of 0.2 and 0.05 keep slight wobbles from
        // counting.
        std::set<float> numbers;
        float greenest = 0, reddest = 0, largest = 1, smallest = 1;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            numbers.insert(std::stof(shown.GetText()));
            const Color color = shown.GetColor();
            greenest = std::max(greenest, color.G - color.R);
            reddest = std::max(reddest, color.R - color.G);
            largest = std::max(largest, shown.Object().LocalScale().x);
            smallest = std::min(smallest, shown.Object().LocalScale().x);
        }
        EXPECT_EQ(shown.Object().LocalScale().x, 1);
        return std::tuple(numbers, greenest > 0.2f, reddest > 0.2f, largest > 1.05f, smallest < 0.95f);
    };

    const EquipmentPtr shotgun = Give(WeaponShotgun, Epic, 20);
    TapCard(shotgun);
    Tap("equipment/apply");
    const auto [rising, green, red, swelled, shrank] = watch();
    const float strong = damage();
    // A gap of more than 3 leaves room for several numbers between the two values, which the next
    // check needs.
    ASSERT_GT(strong, weak + 3);
    // More than one number strictly between the ends shows a count and not a jump.
    EXPECT_GT(std::ranges::count_if(rising, [&](float number) { return number > weak && number < strong; }), 1)
        << "it counts on the way";
    EXPECT_TRUE(green && !red);
    EXPECT_TRUE(swelled && !shrank);
    EXPECT_EQ(shown.GetText(), TextUtils::ToShortString(strong));
    EXPECT_EQ(shown.GetColor(), rest);

    Tap("equipment/slot-Weapon");
    Tap("equipment/apply");
    // Ten frames is well short of the whole count, so the page is left with the text in
    // mid-change.
    RunFrames(10);
    Tap("nav/main");
    RunFor(1);
    OpenPage();
    EXPECT_EQ(shown.GetText(), TextUtils::ToShortString(damage())) << "a count cut short by leaving the page";
    EXPECT_EQ(shown.GetColor(), rest);
    EXPECT_EQ(shown.Object().LocalScale().x, 1);

    TapCard(shotgun);
    Tap("equipment/apply");
    // Lets the upward count finish, so that none of its green or its swelling gets into the
    // downward sample.
    RunFor(2);
    Tap("equipment/slot-Weapon");
    Tap("equipment/apply");
    const auto [falling, greenAgain, redNow, swelledAgain, shrankNow] = watch();
    EXPECT_TRUE(redNow && !greenAgain);
    EXPECT_TRUE(shrankNow && !swelledAgain);
    EXPECT_EQ(shown.GetText(), TextUtils::ToShortString(damage()));
    EXPECT_EQ(shown.GetColor(), rest);
}

TEST_F(EquipmentTest, AnEmptySlotFiltersTheInventoryUntilSomethingIsEquipped) {
    // The bumper loses its mark as new, which puts it behind the other two although it was given
    // first. The car skin given next must not be listed at all.
    const EquipmentPtr seen = Give(Bumper1), wheels = Give(Wheels1, Epic), shield = Give(Shield1, Legendary);
    seen->SetRecentlyReceived(false);
    Give(CarSkinHellHound);
    const auto& listed = Page().InactiveEquipment().Items();
    EXPECT_THAT(listed, ElementsAre(wheels, shield, seen));

    // The second filter replaces the first. Were they combined, the list would hold the bumper as
    // well.
    Tap("equipment/filter-Bumper");
    Tap("equipment/filter-Wheels");
    RunFrames(2);
    EXPECT_THAT(listed, ElementsAre(wheels));
    TapCard(wheels);
    Tap("equipment/apply");
    RunFrames(2);
    // Equipping the wheels drops the filter, so the items of other kinds are back without another
    // tap.
    EXPECT_THAT(listed, ElementsAre(shield, seen));
}

TEST_F(EquipmentTest, TheInventoryAndTheResetListSayWhenTheyAreEmpty) {
    const auto says = [](std::string_view term) { return Contains(Localization::Get().Translate(term)); };
    const auto resetListSays = [&](std::string_view term) {
        Tap("equipment/reset");
        RunFor(1);
        // Read while the dialog is open and judged after it has closed, so that the page is back
        // in its usual state for the next step.
        const std::vector<std::string> texts = Texts();
        Tap(Reset + "/close");
        RunFor(1);
        return std::ranges::count(texts, Localization::Get().Translate(term)) > 0;
    };
    EXPECT_THAT(Texts(), says("Equipment_InventoryEmpty"));
    EXPECT_TRUE(resetListSays("Reset_Empty")) << "an item at its first level has nothing to give back";

    Give(Wheels1, Rare, 3);
    RunFor(0.5);
    EXPECT_THAT(Texts(), Not(says("Equipment_InventoryEmpty")));
    EXPECT_FALSE(resetListSays("Reset_Empty"));
}

// Covers two rules of the pop-up: a tap elsewhere hides it unless CanHide is off, and a press held
// for longer than a tap still works its button.
TEST_F(EquipmentTest, ThePopUpWaitsForASlowTapHidesOnAnyOtherAndCanBePinned) {
    const EquipmentPtr bumper = Give(Bumper1);
    HighlightedEquipmentItemView& popUp = Page().HighlightedEquipmentItemView();
    TapCard(bumper);
    popUp.CanHide = false;
    Tap("equipment/car");
    RunFor(0.5);
    EXPECT_TRUE(popUp.IsShown());
    popUp.CanHide = true;
    Tap("equipment/car");
    RunFor(0.5);
    EXPECT_FALSE(popUp.IsShown());

    TapCard(bumper);
    RunFor(0.3);
    const Rect button = RectOf(popUp.ActionButton()).ScreenRect();
    // Screen rectangles count y from the bottom, but the drag command counts it from the top. On a
    // screen 1000 high, a centre at 300 becomes 700.
    const Vec2 point(button.At(Vec2(0.5f)).x, static_cast<float>(Screen::Get().Size().y) - button.At(Vec2(0.5f)).y);
    // A drag that starts and ends at the same point is a press held for 0.6 seconds. The pop-up
    // must not fade away under the finger before the release reaches its button.
    Do(fmt::format("drag {0} {1} {0} {1} 0.6", point.x, point.y));
    EXPECT_TRUE(bumper->IsActive());
}

TEST_F(EquipmentTest, ThePopUpStandsOverItsCardWithinThePageAndOffersToEquipOrRemove) {
    const EquipmentPtr gun = Items().FindActive(EquipmentType::Weapon);
    std::vector<EquipmentPtr> bumpers;
    for (int i = 0; i < 8; ++i) bumpers.push_back(Give(Bumper1, Rare, i));
    HighlightedEquipmentItemView& popUp = Page().HighlightedEquipmentItemView();
    const SceneObject& shown = popUp.Object();
    // Two cards from the inventory and one slot put the pop-up at different places of the page,
    // and cover both of its actions.
    for (const auto& [item, action] : {std::pair{bumpers[0], "Equip"}, {bumpers[3], "Equip"}, {gun, "Remove"}}) {
        SCOPED_TRACE(action);
        RunFor(0.5);
        const EquipmentItemView* view = FindButtonView(item);
        ASSERT_TRUE(view);
        // Taken before the tap, while nothing lies over the card.
        const Rect card = RectOf(*view).ScreenRect();
        TapCard(item);
        RunFor(0.5);
        ASSERT_TRUE(popUp.IsShown());
        EXPECT_THAT(Texts(shown), Contains(action));
        EXPECT_THAT(Sprites(shown), Contains(item->Config().Icon));
        EXPECT_THAT(Pictures(shown), Each(testing::Field(&ShownPicture::Alpha, 1))) << "faded in";
        const Rect own = RectOf(popUp).ScreenRect(), page = RectOf(popUp).ParentRect()->ScreenRect();
        // Clipping to the page must take nothing away, which also holds the pop-up of a card near
        // the edge inside.
        EXPECT_EQ(own.Intersection(page), own) << "within the page";
        EXPECT_FALSE(own.Intersection(card).IsEmpty()) << "over its card";
        Tap("equipment/car");
        RunFor(0.5);
        EXPECT_FALSE(popUp.IsShown());
    }
}

TEST_F(EquipmentTest, TheCarStandsInViewOnTheTurntableAndTurnsOnItsOwn) {
    const std::vector cars = FindActive<CarAppearance>();
    ASSERT_EQ(cars.size(), 1u) << "the page's car is out, and only it";
    EXPECT_THAT(Sprites(Page().Object()), Contains("art/GarageBackdrop")) << "in its garage";
    const SceneObject& car = cars[0]->Object();
    const Quat before = car.LocalRotation();
    RunFor(1);
    // The inverse of the old rotation times the new one is the turn made in between, and its angle
    // does not depend on the axis.
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(before) * car.LocalRotation())), 1);

    // And it is drawn there: the turntable's picture changes as the car turns.
    const Rect view = RectOf(*FindActive<CarRotator>().at(0)).ScreenRect();
    // Goes by way of a file, as the shot command writes one. The same name is used twice, which
    // works because the first picture is loaded before the second is taken.
    const auto frame = [this] {
        const std::filesystem::path file = DataDir() / "turntable.png";
        Do("shot " + file.string());
        return Bitmap::Load(file);
    };
    const Bitmap first = frame();
    RunFor(0.5);
    const Bitmap second = frame();
    int changed = 0;
    for (auto y = static_cast<int>(view.Min.y); y < static_cast<int>(view.Max.y); ++y) {
        for (auto x = static_cast<int>(view.Min.x); x < static_cast<int>(view.Max.x); ++x) {
            // The rectangle's y grows upwards and the bitmap's rows run downwards, so with 1000
            // rows y = 0 is row 999.
            const int row = first.Size.y - 1 - y;
            changed += first.At(x, row) != second.At(x, row) ? 1 : 0;
        }
    }
    // More than one pixel in a hundred has to differ, which a few flickering pixels would not
    // reach.
    EXPECT_GT(changed, static_cast<int>(view.Size().x * view.Size().y / 100));
}

// Counts the triangles of the main menu with the car's object active and again with it switched
// off. Equal counts mean that the car was not being drawn in the first place.
TEST_F(EquipmentTest, TheCarOnTheTurntableCostsNothingWhileItsPageIsAway) {
    Tap("nav/main");
    RunFor(1);
    // The counters are read right after a shot, so that they belong to a picture drawn in the
    // present state.
    const auto triangles = [this] {
        Do("shot " + (DataDir() / "menu.png").string());
        return World::Get<Graphics>().Counters().Triangles;
    };
    const size_t shown = triangles();
    FindAll<CarAppearance>().at(0)->Object().SetActive(false);
    EXPECT_EQ(triangles(), shown);
}

TEST_F(EquipmentTest, ATapOnAnotherCardMovesThePopUpThereAndItStays) {
    const EquipmentPtr bumper = Give(Bumper1), wheels = Give(Wheels1, Rare, 2);
    HighlightedEquipmentItemView& popUp = Page().HighlightedEquipmentItemView();
    TapCard(bumper);
    RunFor(0.5);
    ASSERT_TRUE(popUp.IsShown());
    // The press starts the old pop-up's fade; the release opens the new one, which must not fade with it.
    TapCard(wheels);
    // A fade carried over from the old pop-up would have run its course by then, so checking the
    // alpha a second later brings it out.
    RunFor(1);
    ASSERT_TRUE(popUp.IsShown());
    EXPECT_THAT(Sprites(popUp.Object()), AllOf(Contains(wheels->Config().Icon), Not(Contains(bumper->Config().Icon))));
    EXPECT_THAT(Pictures(popUp.Object()), Each(testing::Field(&ShownPicture::Alpha, 1)));
}

// The place the pop-up moves to while scrolling is compared with the place where it opens afresh
// over the same card. That way the test needs to know nothing about the offset between the two.
TEST_F(EquipmentTest, ThePopUpFollowsItsCardWhenTheListScrolls) {
    std::vector<EquipmentPtr> bumpers;
    // The remainder repeats levels 0 to 7 three times, and the 24 cards make the list long enough
    // to scroll.
    for (int i = 0; i < 24; ++i) bumpers.push_back(Give(Bumper1, Rare, i % 8));
    const HighlightedEquipmentItemView& popUp = Page().HighlightedEquipmentItemView();
    const EquipmentItemView* view = FindButtonView(bumpers[4]);
    ASSERT_TRUE(view);
    const auto centre = [](const Component& of) { return RectOf(of).ScreenRect().At(Vec2(0.5f)); };
    TapCard(bumpers[4]);
    RunFor(0.5);
    ASSERT_TRUE(popUp.IsShown());
    const Vec2 card = centre(*view);

    // Without a touch, which would close the pop-up.
    ScrollView& list = *view->Object().GetInParent<ScrollView>();
    list.SetNormalizedPosition(list.NormalizedPosition() - Vec2(0, 0.5f));
    RunFor(0.2);
    // Without this, a list that did not move would pass the comparison below.
    ASSERT_GT(glm::distance(centre(*view), card), 20) << "the list scrolled";
    ASSERT_TRUE(popUp.IsShown());
    const Vec2 followed = centre(popUp);
    Tap("equipment/car");
    RunFor(0.5);
    ASSERT_FALSE(popUp.IsShown());
    TapCard(bumpers[4]);
    RunFor(0.5);
    ASSERT_TRUE(popUp.IsShown());
    EXPECT_NEAR(glm::distance(followed, centre(popUp)), 0, 1) << "where it opens over the card now";
}

// Follows the money around a full circle: two upgrades, a restart, the reset and another restart
// must end at the starting sum with the ten blueprints back.
TEST_F(EquipmentTest, UpgradingCostsItsPriceAndSalvagingGivesItBack) {
    const EquipmentPtr bumper = Give(Bumper1);
    // Worked out before the money is added, so this is the balance expected both before the first
    // upgrade and after the refund.
    const float money = Counter(CountableItemId::Money).Amount() + 1000;
    Counter(CountableItemId::Money).Append(1000);
    OpenInfo(bumper);
    Tap("EquipmentInfoDialog/upgrade");
    // Money alone does not buy a level. The tap must leave the item as it was.
    EXPECT_EQ(bumper->Level(), 0) << "without blueprints";

    Counter(CountableItemId::BumperBlueprints).Append(10);
    Tap("EquipmentInfoDialog/upgrade");
    Tap("EquipmentInfoDialog/upgrade");
    // Levels are stored from 0 and shown from 1, so two upgrades read as level 3.
    EXPECT_THAT(Texts(), Contains("Level 3/10"));
    // The refund is what the upgrades cost: its first entry is the money and its second the
    // blueprints. It is used below both as the price paid and as the sum that the dialog offers.
    const UpgradeConditionList paid = bumper->CalcResourcesForDisassembling();

    Restart();
    const EquipmentPtr saved = Page().InactiveEquipment().Items().at(0);
    EXPECT_EQ(saved->Level(), 2);
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), money - paid.at(0).Amount);

    Tap("equipment/reset");
    TapCard(saved, Reset);
    RunFor(0.5);
    EXPECT_THAT(Texts(), IsSupersetOf({fmt::format("{}", paid[0].Amount), fmt::format("{}", paid.at(1).Amount)}));
    Tap(Reset + "/reset");
    RunFor(0.5);
    // Back at its first level the item has nothing left to give, so it leaves the list and the
    // button goes with it.
    EXPECT_FALSE(CanTap(Reset + "/item0") || CanTap(Reset + "/reset"));

    Restart();
    EXPECT_EQ(Page().InactiveEquipment().Items().at(0)->Level(), 0);
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), money);
    EXPECT_EQ(Counter(CountableItemId::BumperBlueprints).Amount(), 10);
}

TEST_F(EquipmentTest, APriceKeepsItsMarginsAsItGrowsAndStaysInTheDialog) {
    const EquipmentPtr bumper = Give(Bumper1);
    // Opens the dialog anew for each measurement and returns a pair for each price: the width of
    // its capsule and the width of the text in it.
    const auto capsules = [&] {
        OpenInfo(bumper);
        std::vector<std::pair<float, float>> widths;
        for (const CountableAmountDisplay* price : FindAll<CountableAmountDisplay>()) {
            // The row of prices spans the dialog's body.
            const Rect capsule = RectOf(*price).ScreenRect();
            EXPECT_EQ(capsule.Intersection(RectOf(*price).ParentRect()->ScreenRect()), capsule);
            widths.emplace_back(capsule.Size().x, price->Object().GetInChildren<Text>()->Bounds().x);
        }
        Tap("EquipmentInfoDialog/close");
        RunFor(1);
        return widths;
    };

    const std::vector narrow = capsules();
    // Large balances lengthen the texts while the price itself stays the same, which is what makes
    // the capsules grow.
    Counter(CountableItemId::Money).Append(9.87e8f);
    Counter(CountableItemId::BumperBlueprints).Append(123'456);
    const std::vector wide = capsules();
    ASSERT_EQ(narrow.size(), 2);
    ASSERT_EQ(wide.size(), 2);
    for (size_t line = 0; line < 2; ++line) {
        const auto [narrowCapsule, narrowText] = narrow[line];
        const auto [wideCapsule, wideText] = wide[line];
        EXPECT_GT(wideText, narrowText + 40);
        // The capsule must grow by as much as its text. If a text gains 50, so does its capsule,
        // and the margins are unchanged.
        EXPECT_NEAR(wideCapsule - narrowCapsule, wideText - narrowText, 0.01);
        EXPECT_GT(narrowCapsule - narrowText, 60) << "room beside the text for the icon and the rounded ends";
    }
}

// The parts differ in two ways that the result has to keep: the first is at level 5 and the third
// is on the car. The other two items cannot join, one being of a lower rarity and one already
// legendary.
TEST_F(EquipmentTest, ThreeEqualItemsMergeIntoARarerOneThatStaysEquipped) {
    const std::array parts{Give(Wheels1, Rare, 5), Give(Wheels1, Rare), Give(Wheels1, Rare)};
    const EquipmentPtr otherRarity = Give(Wheels1), legendary = Give(Wheels1, Legendary);
    parts[2]->Activate();
    Tap("equipment/merge");
    RunFor(1);
    EXPECT_EQ(CardOf(legendary, Merge), "no card");

    for (const EquipmentPtr& part : parts) TapCard(part, Merge);
    EXPECT_TRUE(CanTap(Merge + "/merge"));
    EXPECT_EQ(CardOf(otherRarity, Merge), "no card");
    // Taking out the base clears the whole bench, additions included, so the parts have to be
    // placed again from the start.
    Tap(Merge + "/base");
    RunFor(0.5);
    EXPECT_FALSE(CanTap(Merge + "/merge") || CanTap(Merge + "/addition1"));

    for (const EquipmentPtr& part : parts) TapCard(part, Merge);
    // Taking out an addition leaves the others in place, and putting one part back completes the
    // set.
    Tap(Merge + "/addition1");
    EXPECT_FALSE(CanTap(Merge + "/merge"));
    TapCard(parts[1], Merge);
    Tap(Merge + "/merge");
    Tap(Merge + "/close");
    RunFor(0.5);
    // The worn item was used up in the merge, so the result has to take over its slot.
    EXPECT_EQ(CardOf(Items().FindActive(EquipmentType::Wheels)), "equipment/slot-Wheels");

    Restart();
    const EquipmentPtr merged = Items().FindActive(EquipmentType::Wheels);
    ASSERT_TRUE(merged);
    EXPECT_EQ(std::pair(merged->RarityId(), merged->Level()), std::pair(Epic, 5));
    // Five pairs of wheels were given and three of them became one, which leaves 5 - 3 + 1 = 3.
    EXPECT_EQ(std::ranges::count(Items().AllEquipment(), Wheels1, &Equipment::Id), 3);
}

// Compares the bench in four states: empty, with a base, full, and emptied again. The first and
// the last go through the same checks, so anything that a base leaves behind shows up.
TEST_F(EquipmentTest, TheMergeBenchMarksItsListAndPreviewsTheRarerItem) {
    const std::array parts{Give(Wheels1, Rare, 4), Give(Wheels1, Rare), Give(Wheels1, Rare)};
    const EquipmentPtr otherRarity = Give(Wheels1), shield = Give(Shield1, Rare);
    Tap("equipment/merge");
    RunFor(1);
    const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    const std::string hint = Localization::Get().Translate("Merge_Hint");
    // Computed from the base alone. The preview can therefore name the result before the other two
    // parts are in.
    const EquipmentPtr result = EquipmentService::CalculateMergeResult(*parts[0]);
    const std::string resultName = Localization::Get().Translate(result->EquipmentNameTerm());
    // Keeps just the check and the lock out of the card's pictures, so that an empty result means
    // a card without marks.
    const auto marks = [](const EquipmentPtr& item) {
        std::vector<std::string> shown = Sprites(ListCardOf(item));
        std::erase_if(shown,
                      [](const std::string& sprite) { return sprite != "icons/Check" && sprite != "icons/Lock"; });
        return shown;
    };
    // The preview's panels: the yellow wires grow upwards, then the facts grow sideways.
    const SceneObject& bench = FindActive<Workbench>().at(0)->Object();
    // There are two objects named "Wires", and the second is the lit copy that grows. The call to
    // at(1) throws if that structure changes, and the facts panel is known by its background
    // sprite.
    const auto panelsOpen = [&] {
        std::vector<const SceneObject*> wires;
        for (const RectTransform* rect : bench.GetAllInChildren<RectTransform>()) {
            if (rect->Object().Name() == "Wires") wires.push_back(&rect->Object());
        }
        const auto images = bench.GetAllInChildren<Image>();
        const auto facts = std::ranges::find(images, "ui/inset", &Image::GetSprite);
        return std::pair(wires.at(1)->LocalScale().y, (*facts)->Object().LocalScale().x);
    };
    const std::vector<std::string> bare = Sprites(bench);
    const auto expectAtRest = [&] {
        EXPECT_EQ(panelsOpen(), std::pair(0.f, 0.f));
        EXPECT_EQ(Sprites(bench), bare);
        EXPECT_THAT(Texts(dialog), AllOf(Contains(hint), Not(Contains(resultName))));
        EXPECT_FALSE(CanTap(Merge + "/merge"));
        for (const EquipmentPtr& item : {parts[0], otherRarity, shield}) EXPECT_THAT(marks(item), IsEmpty());
        // The two cards have items of the same kind and rarity, so equal colours mean that the
        // first is no longer greyed.
        EXPECT_EQ(Tints(ListCardOf(parts[0])), Tints(ListCardOf(parts[1])));
    };
    expectAtRest();

    TapCard(parts[0], Merge);
    RunFor(1);
    // Both panels have finished opening after a second. The comparison is exact, so they have to
    // end at full scale.
    EXPECT_EQ(panelsOpen(), std::pair(1.f, 1.f));
    EXPECT_THAT(marks(parts[0]), ElementsAre("icons/Check"));
    EXPECT_THAT(marks(otherRarity), ElementsAre("icons/Lock"));
    EXPECT_THAT(marks(parts[1]), IsEmpty());
    const auto brightness = [](const std::vector<Color>& tints) {
        float sum = 0;
        for (const Color& tint : tints) sum += tint.R + tint.G + tint.B;
        return sum;
    };
    // The sum runs over the pictures and texts of a card. The margin of 1 asks for a visible
    // difference.
    EXPECT_LT(brightness(Tints(ListCardOf(parts[0]))), brightness(Tints(ListCardOf(parts[1]))) - 1)
        << "what is on the bench is greyed";
    EXPECT_FALSE(IsListed(shield)) << "only the base's kind is listed";
    const float health = result->GetValueOrDefault<float>(PropertyGroupId::BaseValues, PropertyId::BaseHealthMaxAmount);
    EXPECT_THAT(Texts(dialog), IsSupersetOf({resultName, TextUtils::ToShortString(health), hint}));
    // Wheels add health and no damage, so the preview must leave out the damage line. The Epic
    // frame is one step above the Rare base.
    EXPECT_THAT(Sprites(dialog),
                AllOf(Contains("stats/Health"), Not(Contains("stats/Damage")), Contains("frames/Epic")));

    TapCard(parts[1], Merge);
    TapCard(parts[2], Merge);
    RunFor(1);
    EXPECT_TRUE(CanTap(Merge + "/merge"));
    // The hint goes once nothing is missing, but the preview stays.
    EXPECT_THAT(Texts(dialog), AllOf(Contains(resultName), Not(Contains(hint))));

    Tap(Merge + "/base");
    RunFor(1);
    expectAtRest();
    EXPECT_TRUE(IsListed(shield));
}

// The two benches are built alike, so one set of checks serves both. It finds the parts by name
// and sprite, then compares rectangles on the screen, with half a pixel of tolerance for centres.
TEST_F(EquipmentTest, EachBenchsWiresRunFromItsUpperCellDownIntoEachOfTheThreeBelow) {
    const EquipmentPtr part = Give(Wheels1, Rare, 2);
    for (const auto& [button, dialog] : {std::pair("equipment/merge", Merge), {"equipment/reset", Reset}}) {
        SCOPED_TRACE(dialog);
        Tap(button);
        RunFor(1);
        TapCard(part, dialog);
        RunFor(1);
        const SceneObject& within = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        std::vector<Rect> wires;
        std::vector<float> pieces;
        const SceneObject* bench = nullptr;
        // Collects the outline of each set of wires and the middle of each piece in it. The parent
        // of the wires is the bench, among whose direct children the cells are found next.
        for (const RectTransform* rect : within.GetAllInChildren<RectTransform>()) {
            if (rect->Object().Name() != "Wires") continue;
            wires.push_back(rect->ScreenRect());
            for (const SceneObject* piece : rect->Object().Children())
                pieces.push_back(RectOf(*piece).ScreenRect().Center().x);
            bench = rect->Object().Parent();
        }
        ASSERT_FALSE(wires.empty());
        std::vector<Rect> sockets;
        for (const SceneObject* child : bench->Children()) {
            const Image* image = child->Get<Image>();
            if (image && image->GetSprite() == "frames/Empty") sockets.push_back(RectOf(*child).ScreenRect());
        }
        ASSERT_EQ(sockets.size(), 4u);
        // The upper one first, then the lower ones from the left.
        std::ranges::sort(sockets, {}, [](const Rect& socket) { return std::pair(-socket.Min.y, socket.Min.x); });
        const Rect upper = sockets[0], left = sockets[1], right = sockets[3];
        EXPECT_NEAR(upper.Center().x, sockets[2].Center().x, 0.5f) << "the upper cell stands over the middle one";
        for (const Rect& lower : {sockets[2], right}) EXPECT_EQ(lower.Min.y, left.Min.y);
        for (const Rect& shown : wires) {
            EXPECT_NEAR(shown.Center().x, upper.Center().x, 0.5f);
            // Ending inside the cell, neither above nor below it, hides the cut end of the wires
            // behind it.
            EXPECT_TRUE(shown.Max.y > upper.Min.y && shown.Max.y < upper.Max.y)
                << "its top is hidden in the upper cell";
            EXPECT_TRUE(shown.Min.y > left.Min.y && shown.Min.y < left.Max.y) << "its feet in the lower ones";
            EXPECT_TRUE(shown.Min.x > left.Min.x && shown.Max.x < right.Max.x);
            EXPECT_EQ(shown, wires[0]) << "the lit wires lie over the dark ones";
        }
        for (const float piece : pieces) {
            // The upper cell is among those searched, but it stands over the middle one and so
            // allows no extra position.
            EXPECT_TRUE(std::ranges::any_of(sockets, [&](const Rect& lower) {
                return std::abs(lower.Center().x - piece) < 0.5f;
            })) << "each piece runs down the middle of a cell";
        }
        Tap(dialog + "/close");
        RunFor(1);
    }
}

TEST_F(EquipmentTest, AnAdditionTakenBackOutLeavesTheBasesFadedCopyInItsCell) {
    const std::array parts{Give(Wheels1, Rare), Give(Wheels1, Rare), Give(Wheels1, Rare)};
    Tap("equipment/merge");
    RunFor(1);
    TapCard(parts[0], Merge);
    RunFor(0.5);
    // With only the base in place, both additions still wait for a part and show the faded copy.
    for (const char* cell : {"addition1", "addition2"}) ExpectHintAtTheBase(cell);

    for (const EquipmentPtr& part : {parts[1], parts[2]}) TapCard(part, Merge);
    Tap(Merge + "/addition1");
    RunFor(0.5);
    ExpectHintAtTheBase("addition1");
    // The other addition must keep its real item: it shows "1", its first level, and not the
    // question mark.
    EXPECT_THAT(Texts(CellView("addition2")), ElementsAre("1"));
}

TEST_F(EquipmentTest, TheResetBenchPreviewsTheItemAtItsFirstLevelAndTheRefundUntilItIsTakenOut) {
    const EquipmentPtr bumper = Give(Bumper1, Rare, 5), other = Give(Bumper1, Rare, 2);
    // Taken from the item before the reset, as the amounts that the bench has to announce.
    const UpgradeConditionList refund = bumper->CalcResourcesForDisassembling();
    ASSERT_EQ(refund.size(), 2);
    Tap("equipment/reset");
    RunFor(1);
    const SceneObject& bench = FindActive<ResetWorkbench>().at(0)->Object();
    const std::vector<std::string> empty = Sprites(bench);
    EXPECT_THAT(Texts(bench), ElementsAre(Localization::Get().Translate("Reset_Hint")));

    TapCard(bumper, Reset);
    RunFor(1);
    // The order is that of the bench's children. The item at level 5 reads "6", and the copy that
    // comes back at level 0 reads "1".
    EXPECT_THAT(Texts(bench),
                ElementsAre("6", Localization::Get().Translate("Reset_btn"), "1",
                            TextUtils::ToShortString(refund[0].Amount), TextUtils::ToShortString(refund[1].Amount)));
    const std::vector<std::string> shown = Sprites(bench);
    EXPECT_EQ(std::ranges::count(shown, "equipment/Bumper1"), 2) << "the item, and the item as it comes back";
    for (const UpgradeCondition& line : refund) EXPECT_THAT(shown, Contains(line.Resource->Icon));
    EXPECT_THAT(Sprites(ListCardOf(bumper)), Contains("icons/Check"));
    EXPECT_THAT(Sprites(ListCardOf(other)), Not(Contains("icons/Check")));
    TapCard(other, Reset);
    RunFor(0.5);
    // The tap on the other bumper has no effect while the cell is taken. Its level would read "3".
    EXPECT_THAT(Texts(bench), Contains("6")) << "one item at a time";

    Tap(Reset + "/base");
    RunFor(1);
    EXPECT_THAT(Texts(bench), ElementsAre(Localization::Get().Translate("Reset_Hint")));
    // Equal lists of sprites mean that neither the preview nor the refund icons stay behind.
    EXPECT_EQ(Sprites(bench), empty);
    EXPECT_THAT(Sprites(ListCardOf(bumper)), Not(Contains("icons/Check")));
}

TEST_F(EquipmentTest, EachButtonWearsTheColourOfWhatItDoes) {
    // Looks through the buttons by name without the dialog's prefix and without asking whether
    // they can be tapped.
    const auto faceOf = [](std::string_view name) -> std::string {
        // A bench's button is hidden until there is something to work on.
        for (const Button* button : FindAll<Button>()) {
            if (button->ControlName() == name) return button->Object().Require<Image>().GetSprite();
        }
        return "no button";
    };
    // Blue opens, yellow upgrades and merges, green confirms and red takes apart.
    EXPECT_EQ(faceOf("equipment/garage"), "ui/button_blue");
    EXPECT_EQ(faceOf("equipment/merge"), "ui/button_yellow");
    EXPECT_EQ(faceOf("equipment/reset"), "ui/button_blue");
    const EquipmentPtr item = Give(Wheels1, Rare, 2);
    TapCard(item);
    EXPECT_EQ(faceOf("equipment/info"), "ui/button_blue");
    EXPECT_EQ(faceOf("equipment/apply"), "ui/button_green");
    for (const auto& [open, button, face] : {std::tuple("equipment/info", "upgrade", "ui/button_yellow"),
                                             {"equipment/garage", "upgrade", "ui/button_yellow"},
                                             {"equipment/merge", "merge", "ui/button_green"},
                                             {"equipment/reset", "reset", "ui/button_red"}}) {
        SCOPED_TRACE(open);
        Tap(open);
        RunFor(1);
        EXPECT_EQ(faceOf(button), face);
        // The dialog's object bears the name that its buttons are prefixed with, so one line
        // closes whichever dialog was opened.
        Tap(Resolve<IDialogService>().ActiveDialogs().back()->Object().Name() + "/close");
        RunFor(1);
    }
}

TEST_F(EquipmentTest, ALevelBarFillsItsTrackWithinAnEvenRim) {
    // Covers both ends of the scale in the info dialog, and the first level again in the garage,
    // which draws a bar of its own.
    for (const auto& [level, open] :
         {std::pair(0, "equipment/info"), {MaxLevelOf(Legendary), "equipment/info"}, {0, "equipment/garage"}}) {
        SCOPED_TRACE(testing::Message() << open << " at level " << level);
        if (std::string_view(open) == "equipment/info") {
            OpenInfo(Give(Shield1, Legendary, level));
        } else {
            Tap(open);
            RunFor(1);
        }
        const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        const auto images = dialog.GetAllInChildren<Image>();
        const auto placeOf = [&](std::string_view sprite) {
            return RectOf(**std::ranges::find(images, sprite, &Image::GetSprite)).ScreenRect();
        };
        const Rect track = placeOf("ui/bar_track"), filling = placeOf("ui/bar_fill");
        // The gap on the left sets the measure for the other sides. The right side is compared
        // only for a full bar, as a short one ends well before the track does.
        const float rim = filling.Min.x - track.Min.x;
        EXPECT_GT(rim, 0);
        EXPECT_NEAR(filling.Min.y - track.Min.y, rim, 0.5f);
        EXPECT_NEAR(track.Max.y - filling.Max.y, rim, 0.5f);
        if (level > 0) {
            EXPECT_NEAR(track.Max.x - filling.Max.x, rim, 0.5f) << "full at the top level";
        } else {
            EXPECT_LT(filling.Size().x, track.Size().x / 4) << "short at the first";
            // At the first level the filling still has a minimum width, so that it looks like the
            // start of a bar and not like an empty track.
            EXPECT_GT(filling.Size().x, filling.Size().y / 2) << "but still seen";
        }
        Tap(dialog.Name() + "/close");
        RunFor(1);
    }
}

TEST_F(EquipmentTest, TheGarageLiesUnderItsSheetShinesFromBehindTheCarAndSoundsAnUpgradeOrARefusal) {
    Do("console Append Money 100000");
    Do("console Append Spares 100000");
    Tap("equipment/garage");
    RunFor(1);
    const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    EXPECT_THAT(Texts(dialog), Contains(Localization::Get().Translate("Garage_ComingSoon")));
    // Walks up through the parents, counting the object itself as under itself. This keeps
    // pictures of the page behind the dialog out of the order.
    const auto isUnder = [](const SceneObject* object, const SceneObject& ancestor) {
        for (; object; object = object->Parent()) {
            if (object == &ancestor) return true;
        }
        return false;
    };
    // The order in which the garage is drawn, from the back.
    const std::vector<Element> elements = World::Get<CanvasSystem>().Elements();
    // Gives the position of the first matching picture in the drawing order, where a smaller
    // number lies further back.
    const auto drawn = [&](const auto& isIt) {
        const auto found = std::ranges::find_if(elements, [&](const Element& element) {
            return element.Picture && isUnder(element.Object, dialog) && isIt(*element.Picture);
        });
        return found - elements.begin();
    };
    // Makes a test for one sprite. The cast turns away pictures that are not images, such as the
    // view of the car, which is looked for by its type.
    const auto sprite = [](std::string_view name) {
        return [name](const Graphic& picture) {
            const auto* image = dynamic_cast<const Image*>(&picture);
            return image && image->GetSprite() == name;
        };
    };
    const auto backdrop = drawn(sprite("art/GarageBackdrop")), burst = drawn(sprite("icons/Rays"));
    const auto car = drawn([](const Graphic& picture) { return dynamic_cast<const SceneView*>(&picture) != nullptr; });
    const auto sheet = drawn(sprite("ui/panel"));
    EXPECT_LT(backdrop, burst);
    EXPECT_LT(burst, car) << "the burst shines out from behind the car";
    EXPECT_LT(car, sheet) << "the sheet and the cards lie over the garage";

    EXPECT_THAT(SoundsOf("GarageDialog/upgrade"), AllOf(Contains("ui/upgrade"), Not(Contains("ui/error"))));
    // With the money gone the next tap must be refused, and the upgrade's sound must stay silent
    // although the button is the same.
    Do("console Reset Money");
    Tap("GarageDialog/upgrade");
    const std::set<std::string> refused = SoundsDuring(0.5);
    EXPECT_THAT(refused, AllOf(Contains("ui/error"), Not(Contains("ui/upgrade"))));
}

TEST_F(EquipmentTest, TheGarageUpgradesTheCarAndOpensWithoutOne) {
    const UpgradeConditionList price = *Items().FindActive(EquipmentType::CarSkin)->TryGetUpgradePrice();
    const float money = Counter(CountableItemId::Money).Amount();
    // Adds the price of exactly one upgrade to what the player had, so the first tap spends it all
    // and brings the money back to the earlier sum.
    for (const UpgradeCondition& line : price) Counter(line.Resource->Id).Append(line.Amount);
    Tap("equipment/garage");
    // The page's turntable and the garage's stand far apart, so that each camera sees only its own car.
    RunFor(1);
    const std::vector cars = FindActive<CarAppearance>();
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_GT(glm::distance(cars[0]->Object().Position(), cars[1]->Object().Position()), 50);
    Tap("GarageDialog/upgrade");
    // This second tap must do nothing. After the restart the level is 1 and the money is where it
    // began.
    Tap("GarageDialog/upgrade");
    Tap("GarageDialog/close");
    // The garage's own car goes with the dialog and leaves the one on the turntable.
    EXPECT_EQ(FindAll<CarAppearance>().size(), 1u);

    Restart();
    EXPECT_EQ(Items().FindActive(EquipmentType::CarSkin)->Level(), 1);
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), money);

    // Without any equipment there is no car to show, and the garage still has to open and close,
    // just without its upgrade button.
    Do("console ClearEquipment");
    Tap("equipment/garage");
    RunFor(1);
    EXPECT_FALSE(CanTap("GarageDialog/upgrade"));
    Tap("GarageDialog/close");
}

TEST_F(EquipmentTest, TheGarageShowsTheCarsLevelStatsAndPriceAndEachOtherCarsOwn) {
    Do("console Append Money 100000");
    Do("console Append Spares 100000");
    Tap("equipment/garage");
    RunFor(1);
    const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    const EquipmentPtr car = Items().FindActive(EquipmentType::CarSkin);
    // The figures as the dialog should print them, taken from the item's bonuses at its present
    // level.
    const auto figures = [](const Equipment& item) {
        const PropertyGroup& values = item.LevelBuffs().GetPropertyGroup(PropertyGroupId::BaseValues);
        return std::pair(TextUtils::ToShortString(values.Get<float>(PropertyId::BaseDamage)),
                         TextUtils::ToShortString(values.Get<float>(PropertyId::BaseHealthMaxAmount)));
    };
    // Works everything out again at each call, so the same check holds before and after the
    // upgrade. Prices read as balance over cost, and the car must have a next level, since its
    // price is used without asking whether there is one.
    const auto expectSheet = [&] {
        const auto [damage, health] = figures(*car);
        std::vector<std::string> expected{Localization::Get().Translate(car->EquipmentNameTerm()),
                                          std::to_string(car->Level() + 1), damage, health};
        for (const UpgradeCondition& line : *car->TryGetUpgradePrice()) {
            expected.push_back(fmt::format("{}/{}", TextUtils::ToShortString(Counter(line.Resource->Id).Amount()),
                                           TextUtils::ToShortString(line.Amount)));
        }
        EXPECT_THAT(Texts(dialog), IsSupersetOf(expected));
    };
    expectSheet();
    int cards = 0;
    for (const EquipmentId id : {CarSkinWastelandWarrior, CarSkinHellHound, CarSkinSteelStalker}) {
        SCOPED_TRACE(EnumName(id));
        // Stands in for a car that the player does not own, at the lowest rarity and first level
        // that the cards go by.
        const EquipmentPtr other = EquipmentService::CreateDummyEquipment(EquipmentConfig::Of(id), Common, 0);
        const auto [damage, health] = figures(*other);
        for (const CarCardView* card : FindActive<CarCardView>()) {
            const std::vector<std::string> texts = Texts(card->Object());
            // A card's first text is the car's name, by which it is matched. The others are passed
            // over.
            if (texts.empty() || texts[0] != Localization::Get().Translate(other->EquipmentNameTerm())) continue;
            EXPECT_THAT(texts, testing::UnorderedElementsAre(texts[0], damage, health));
            ++cards;
        }
    }
    // One card for each of the three other cars. Without the count, missing cards would go
    // unnoticed.
    EXPECT_EQ(cards, 3);

    Tap("GarageDialog/upgrade");
    RunFor(2);
    EXPECT_EQ(car->Level(), 1);
    expectSheet();
}

TEST_F(EquipmentTest, TheGarageSoundsAsItOpensAndClosesAndTheCarAsItemsGoOnAndOff) {
    EXPECT_THAT(SoundsOf("equipment/garage"), Contains("ui/open"));
    EXPECT_THAT(SoundsOf("GarageDialog/close"), Contains("ui/close"));
    Tap("equipment/slot-Weapon");
    EXPECT_THAT(SoundsOf("equipment/apply"), Contains("ui/unequip"));
    // The weapon just taken off is the only item in the inventory, hence the first card.
    Tap("equipment/item0");
    EXPECT_THAT(SoundsOf("equipment/apply"), AllOf(Contains("ui/equip"), Not(Contains("ui/unequip"))));
}

TEST_F(EquipmentTest, EachBenchSoundsAsItWorksAndAsItRefuses) {
    // Three parts fill the bench, and the fourth is there to be refused. The bumper starts at
    // level 3 so that the reset has something to give back.
    const std::array parts{Give(Wheels1, Rare), Give(Wheels1, Rare), Give(Wheels1, Rare), Give(Wheels1, Rare)};
    const EquipmentPtr bumper = Give(Bumper1, Rare, 3);
    OpenInfo(bumper);
    // A new player cannot pay for this upgrade yet. The same tap succeeds once the resources are
    // added below.
    EXPECT_THAT(SoundsOf("EquipmentInfoDialog/upgrade"), AllOf(Contains("ui/error"), Not(Contains("ui/upgrade"))));
    Counter(CountableItemId::Money).Append(1000);
    Counter(CountableItemId::BumperBlueprints).Append(10);
    EXPECT_THAT(SoundsOf("EquipmentInfoDialog/upgrade"), AllOf(Contains("ui/upgrade"), Not(Contains("ui/error"))));
    Tap("EquipmentInfoDialog/close");
    RunFor(1);

    Tap("equipment/merge");
    RunFor(1);
    for (size_t part = 0; part < 3; ++part) TapCard(parts[part], Merge);
    EXPECT_THAT(SoundsOf(CardOf(parts[3], Merge)), Contains("ui/error")) << "the bench is full";
    // Finishing the merge must bring its own sound and not the refusal heard a moment earlier.
    EXPECT_THAT(SoundsOf(Merge + "/merge"), AllOf(Contains("ui/merge"), Not(Contains("ui/error"))));
    Tap(Merge + "/close");
    RunFor(1);

    Tap("equipment/reset");
    RunFor(1);
    TapCard(bumper, Reset);
    EXPECT_THAT(SoundsOf(Reset + "/reset"), Contains("ui/disassemble"));
}

TEST_F(EquipmentTest, EveryItemsDialogIsReadableAtItsTopLevelInEveryLanguage) {
    for (const EquipmentConfig* config : Items().Configs()) {
        // Car skins have no card in the inventory, so there is none to open the dialog from.
        if (config->Type->Id == EquipmentType::CarSkin) continue;
        const EquipmentPtr item = Give(config->Id, Legendary, MaxLevelOf(Legendary));
        for (const std::string& language : Localization::Get().Languages()) {
            Localization::Get().SetLanguage(language);
            OpenInfo(item);
            ExpectReadable();
            // Matches only the end of the line, as the word for the level changes with the
            // language.
            EXPECT_THAT(Texts(), Contains(testing::EndsWith(" 60/60")));
            EXPECT_FALSE(CanTap("EquipmentInfoDialog/upgrade"));
            Tap("EquipmentInfoDialog/close");
        }
    }
}

TEST_F(EquipmentTest, AnItemsLineWritesItsDecimalsAsTheLanguageOfTheTextsDoesWhateverTheDevice) {
    const EquipmentPtr item = Give(WeaponFlamethrower, Rare);
    // The device is set to the other language each time, so a number formatted for the device
    // shows the wrong decimal sign. The space before the unit is a non-breaking one and has to
    // match as such.
    for (const auto& [language, device, line] :
         {std::tuple{"ru", "en", "каждые 0,5\u00a0с"}, {"en", "ru", "every 0.5\u00a0s"}}) {
        World::Get<NumberCulture>().Follow(device);
        Localization::Get().SetLanguage(language);
        OpenInfo(item);
        EXPECT_THAT(Texts(), Contains(testing::HasSubstr(line))) << language;
        Tap("EquipmentInfoDialog/close");
    }
}

// Notes the promised gain before the upgrade and compares it with the real difference after it,
// once for damage and once for health.
TEST_F(EquipmentTest, TheInfoDialogPromisesWhatTheNextLevelAddsAndNothingAtTheTop) {
    Do("console Append Money 100000");
    for (const char* blueprints : {"WeaponBlueprints", "ArmorBlueprints"}) {
        Do(fmt::format("console Append {} 1000", blueprints));
    }
    const auto dialogTexts = [this] { return Texts(Resolve<IDialogService>().ActiveDialogs().back()->Object()); };
    const auto gains = [&] {
        std::vector<std::string> shown = dialogTexts();
        // The gains are known by their form: a space and a plus sign in front.
        std::erase_if(shown, [](const std::string& text) { return !text.starts_with(" +"); });
        return shown;
    };
    for (const auto& [id, stat, icon] : {std::tuple{WeaponShotgun, PropertyId::BaseDamage, "stats/Damage"},
                                         {Shield1, PropertyId::BaseHealthMaxAmount, "stats/Health"}}) {
        SCOPED_TRACE(EnumName(id));
        const EquipmentPtr item = Give(id, Rare, 3);
        const auto value = [&] { return item->GetValueOrDefault<float>(PropertyGroupId::BaseValues, stat); };
        const float before = value();
        OpenInfo(item);
        EXPECT_THAT(Sprites(Resolve<IDialogService>().ActiveDialogs().back()->Object()), Contains(icon));
        EXPECT_THAT(dialogTexts(), Contains(TextUtils::ToShortString(before)));
        const std::vector<std::string> promised = gains();
        EXPECT_THAT(dialogTexts(), Not(Contains(Localization::Get().Translate("Equipment_MaxLevel"))));
        Tap("EquipmentInfoDialog/upgrade");
        RunFor(2);
        // The gain is cut to a whole number, as it is in the dialog. It has to be above zero for
        // the promise to mean anything.
        const auto gain = static_cast<int>(value() - before);
        ASSERT_GT(gain, 0);
        EXPECT_THAT(promised, ElementsAre(fmt::format(" +{}", gain)));
        EXPECT_THAT(dialogTexts(), Contains(TextUtils::ToShortString(value())));
        Tap("EquipmentInfoDialog/close");
        RunFor(1);

        // A second item at the top level of its rarity: nothing may be promised there, and the
        // note about the highest level takes the place of the gain.
        OpenInfo(Give(id, Legendary, MaxLevelOf(Legendary)));
        EXPECT_THAT(gains(), IsEmpty());
        EXPECT_THAT(dialogTexts(), Contains(Localization::Get().Translate("Equipment_MaxLevel")));
        Tap("EquipmentInfoDialog/close");
        RunFor(1);
    }
}

TEST_F(EquipmentTest, TheInfoDialogTintsTheRarityAndLocksTheAbilitiesOfTheRaritiesAbove) {
    for (const RarityTypeId rarity : {Common, Rare, Legendary}) {
        SCOPED_TRACE(EnumName(rarity));
        const EquipmentPtr item = Give(WeaponShotgun, rarity, 2);
        OpenInfo(item);
        const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        const std::string name = Localization::Get().Translate(item->RarityConfig().NameKey);
        const auto texts = dialog.GetAllInChildren<Text>();
        // Finds the rarity's name among the texts so that its colour can be checked, which a plain
        // list of strings would not allow.
        const auto shown = std::ranges::find(texts, name, &Text::GetText);
        ASSERT_NE(shown, texts.end());
        EXPECT_EQ((*shown)->GetColor(), item->RarityConfig().Color);
        EXPECT_THAT(Texts(dialog), Contains("Level 3/" + std::to_string(item->GetMaxLevel() + 1)));

        std::vector<std::string> lines;
        for (const EquipmentAbilityInfoItem* line : FindActive<EquipmentAbilityInfoItem>()) {
            const std::vector<std::string> sprites = Sprites(line->Object());
            const bool isLocked = std::ranges::count(sprites, "icons/Lock") > 0;
            const Text& text = *line->Object().GetInChildren<Text>();
            EXPECT_EQ(Texts(line->Object()).size(), 1u) << "a locked line is dimmed, not hidden";
            // White text and a lock exclude each other: a line has exactly one of the two.
            EXPECT_EQ(text.GetColor() == Colors::White, !isLocked) << text.GetText();
            // The second sprite of a line is the frame of its rarity. Together with the lock it
            // makes one string for each line, which can be compared in order.
            lines.push_back(fmt::format("{}{}", sprites.at(1), isLocked ? " locked" : ""));
        }
        std::vector<std::string> expected;
        for (const RarityTypeId each : EnumValues<RarityTypeId>()) {
            // A rarity above the item's own is locked. For a Rare item the Common and Rare lines
            // are open and the Epic one is locked.
            expected.push_back(fmt::format("frames/Perk{}{}", EnumName(each), each > rarity ? " locked" : ""));
        }
        EXPECT_EQ(lines, expected);
        Tap("EquipmentInfoDialog/close");
        RunFor(1);
    }
}

// The list reuses a small set of cards for any number of items. The way to the last item is long
// enough for each card to be reused many times.
TEST_F(EquipmentTest, AThousandItemsScrollWithAFixedNumberOfCards) {
    Do("console AddEquipments Shield1 Common 0 1000");
    RunFrames(2);
    const RecyclingList& list = Page().InactiveEquipment().ListView();
    // Swipes until the last card can be tapped, and gives up after 200 swipes of 300 pixels each.
    for (int swipe = 0; swipe < 200 && !CanTap("equipment/item999"); ++swipe) {
        Do("drag 360 1100 360 800 0.05");
        RunFor(0.5);
    }
    // Counts the cards that exist under the list's content, which must stay at 25 or fewer for a
    // thousand items.
    EXPECT_LE(list.Scroll().Content().Object().Children().size(), 25u);

    int selections = 0;
    Page().HighlightedEquipmentItemView().OnShowed.Subscribe(this, [&] { ++selections; });
    RunFor(2);
    Tap("equipment/item999");
    // A reused card must not keep its earlier subscriptions, or one tap would open the pop-up
    // several times.
    EXPECT_EQ(selections, 1);
    // Only the tapped item loses its mark as new, so scrolling past an item does not count as
    // having seen it.
    EXPECT_EQ(std::ranges::count(Items().InactiveEquipment(), false, &Equipment::IsReceivedRecently), 1);
}

TEST_F(EquipmentTest, TheCarFollowsADragAndKeepsTurningThatWay) {
    const SceneObject& car = FindAll<CarAppearance>().at(0)->Object();
    // The new heading is projected on the old right-hand side. The result is positive for a turn
    // to the right, negative for one to the left, and near zero for none.
    const auto turnDuring = [&](const std::string& command) {
        const Vec3 right = car.Right();
        Do(command);
        return glm::dot(car.Forward(), right);
    };
    EXPECT_GT(turnDuring("wait 1"), 0.1f);
    // The drag goes against the car's own turning, so the sign must change, and the last line
    // shows that it stays changed after the release.
    EXPECT_LT(turnDuring("drag 300 400 420 400 0.3"), -0.5f);
    EXPECT_LT(turnDuring("wait 1"), -0.1f);
}

TEST_F(EquipmentTest, RandomTapsLogNoErrorAndAlwaysLeaveAWayOut) {
    for (const char* item :
         {"Bumper1 Common 2 9", "WeaponShotgun Rare 0 6", "Shield2 Epic 5 4", "Wheels1 Common 0 9"}) {
        Do(fmt::format("console AddEquipments {}", item));
    }
    for (const char* resource : {"Money", "Spares", "BumperBlueprints", "WeaponBlueprints"}) {
        Do(fmt::format("console Append {} 50000", resource));
    }
    // The fixed seed repeats the same draws on each run, so a failure can be replayed.
    RandomStream random(7);
    for (int tap = 0; tap < 2000; ++tap) {
        std::vector<ReachableButton> buttons = ReachableButtons();
        // Leaves out the navigation and other buttons outside the page and its dialogs, since one
        // tap on them would end the walk early.
        std::erase_if(buttons, [](const ReachableButton& button) {
            return !button.Name.starts_with("equipment/") && button.Name.find("Dialog/") == std::string::npos;
        });
        ASSERT_THAT(buttons, testing::Not(IsEmpty()));
        Do("tap " + buttons[random.Range(0, static_cast<int>(buttons.size()))].Name);
        // Waits of a few frames, or none at all, make many taps land while something is still
        // opening or closing.
        RunFrames(random.Range(0, 12));
        const auto dialogs = Resolve<IDialogService>().ActiveDialogs();
        // A tap during a transition must not open a second dialog over the first.
        ASSERT_LE(dialogs.size(), 1u);
    }
    RunFor(1);
    if (const auto dialogs = Resolve<IDialogService>().ActiveDialogs(); !dialogs.empty())
        Tap(dialogs[0]->Name() + "/close");
    // After at most one close the page itself has to respond again, whatever the walk left open.
    EXPECT_TRUE(CanTap("equipment/merge"));
}

}  // namespace
}  // namespace app
