/*
 * Walks through the menu's pages and dialogs and those of a run, checking on each stop that
 * nothing sits slightly off its parent's middle and that no button name appears twice. The
 * fixtures first bring the game to a state rich enough to open the screens, then tap from one to
 * the next; the two Expect functions inspect whatever is active at that moment. A further test
 * measures how the fuel counter shakes when a start is refused.
 */
#include "engine/canvas/layout/RectTransform.h"
#include "engine/localization/Localization.h"
#include "journeys/menu/MenuTest.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelController.h"
#include "model/levels/LevelsModelContainer.h"
#include "support/RunScreensTest.h"

namespace app {
namespace {

using enum CountableItemId;

/// What is centred on its parent's line is centred to the pixel: a piece a pixel or half a pixel beside its parent's
/// middle line is a piece knocked out of place.
void ExpectLinedUp(std::string_view screen) {
    // Measures in screen pixels, after scaling, and so has to be called once the screen has come
    // to rest: a piece caught in mid-slide could be half a pixel off by chance.
    for (const RectTransform* rect : FindActive<RectTransform>()) {
        const RectTransform* parent = rect->ParentRect();
        if (!parent) continue;
        const Vec2 off = rect->ScreenRect().Center() - parent->ScreenRect().Center();
        for (int axis = 0; axis < 2; ++axis) {
            const float beside = std::abs(off[axis]);
            // Reports offsets within 0.01 of half a pixel or of one pixel and lets the rest go. An
            // offset of 0.505 fails, while 0 counts as centred and 7 as a piece that simply stands
            // elsewhere.
            if (std::abs(beside - 0.5f) > 0.01f && std::abs(beside - 1) > 0.01f) continue;
            // Names the piece from the root down, since many objects may share the last name
            // alone.
            std::string path = rect->Object().Name();
            for (const SceneObject* above = rect->Object().Parent(); above; above = above->Parent())
                path = above->Name() + "/" + path;
            ADD_FAILURE() << "on " << screen << ", " << path << " is " << off[axis] << " px off its parent's "
                          << (axis == 0 ? "upright" : "level") << " middle";
        }
    }
}

/// Nor does a screen show two buttons of one name, such as a corner's cross beside the dialog's own way out.
void ExpectEachButtonOnce(std::string_view screen) {
    std::set<std::string> names;
    for (const ReachableButton& button : ReachableButtons()) {
        // insert reports false when the name is already in the set, so a second button of that
        // name fails.
        EXPECT_TRUE(names.insert(button.Name).second) << "on " << screen << ", two buttons are " << button.Name;
    }
}

class MenuScreensLineUpTest : public MenuTest {
protected:
    // The consent comes first, and is checked before it is given.
    void SetUp() override {
        Launch();
        RunFor(1);
        ExpectLinedUp("the consent");
        Tap("consent/accept");
        AwaitMenu();
    }

    // The order of the list matters: a button must be reachable on the screen that the one before
    // it left, so a dialog's close comes before the next page is opened.
    void Walk(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            Press(button);
            ExpectLinedUp(button);
            ExpectEachButtonOnce(button);
        }
    }
};

TEST_F(MenuScreensLineUpTest, EveryPageAndDialogOfTheMenu) {
    // Balances, levels, quests and gear are prepared first, so that the later walk finds its
    // buttons usable and its lists filled.
    for (const auto id : {Money, Gems, Spares, WeaponBlueprints, WheelsBlueprints, BumperBlueprints, ArmorBlueprints})
        Counter(id).Append(88'880);
    for (const auto id : {KeyGold, KeySilver}) Counter(id).Append(20);
    // Short of fuel, so that its refill counts down.
    Counter(Fuel).TrySpendResource(10);
    for (const Level& level : Resolve<LevelController>().Levels()) {
        Records().TryToUnlockLevel(level.Id);
        CompleteQuests(level.Id, 3);
    }
    for (int i = 0; i < 3; ++i)
        Resolve<EquipmentService>().CreateNewEquipment(EquipmentId::Bumper1, RarityTypeId::Common, i);
    Restart();
    ExpectLinedUp("the main page");
    for (const Level& level : Resolve<LevelController>().Levels()) {
        // The number in the title is the level's index plus one, found by subtracting the address
        // of the first element: the third level gives 2 + 1 = 3. This needs Levels() to hand out
        // the same contiguous storage at each call.
        EXPECT_TRUE(
            IsShown(fmt::format("{}. {}", static_cast<int>(&level - &Resolve<LevelController>().Levels()[0]) + 1,
                                Localization::Get().Translate("Location_" + EnumName(level.Id)))))
            << EnumName(level.Id);
        Press("main/next");
    }
    Walk({"main/next",
          "main/next",
          "main/next",
          "main/quests",
          "QuestsDialog/take",
          "QuestsDialog/close",
          "main/settings",
          "SettingsDialog/close",
          "counters/fuel",
          "EnergyPurchaseDialog/close",
          "nav/shop",
          "shop/SpecialChestInfo",
          "ChestInfoDialog/close",
          "shop/CoolChestForKey",
          "ChestOpenDialog/close",
          "nav/equipment",
          "equipment/item0",
          "equipment/info",
          "EquipmentInfoDialog/upgrade",
          "EquipmentInfoDialog/close",
          "equipment/merge",
          "MergeEquipmentDialog/close",
          "equipment/reset",
          "ResetEquipmentDialog/close",
          "equipment/garage",
          "GarageDialog/close",
          "counters/gems",
          "shop/GemsPack_M",
          "store/cancel"});
}

TEST_F(MenuTest, AStartRefusedForWantOfFuelShakesTheFuelCounter) {
    // Leaves exactly 4: a stock of 30 would spend 26. The refused start must not touch them.
    Counter(Fuel).TrySpendResource(Counter(Fuel).Amount() - 4);
    RunFor(1);
    const SceneObject& face = *Menu().Object().Find("Fuel")->Find("Face");
    const Vec2 rest = RectOf(face).ScreenRect().Center();
    Tap("main/start");
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        // Keeps the greatest distance over twenty frames, because a shaking face passes through
        // its rest position and one sample could miss the movement.
        farthest = std::max(farthest, glm::distance(RectOf(face).ScreenRect().Center(), rest));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_EQ(Counter(Fuel).Amount(), 4);
}

class RunScreensLineUpTest : public RunScreensTest {};

TEST_F(RunScreensLineUpTest, TheHudAndEveryDialogOfARun) {
    StartEmptyRace();
    RunFor(1);
    ExpectLinedUp("the HUD");
    // Goes down from the pause dialog into settings and into the exit question, and back out of
    // both, so that the run goes on for the checks below.
    for (const char* button : {"hud/pause", "PauseDialog/settings", "SettingsDialog/close", "PauseDialog/exit",
                               "ExitDialog/close", "PauseDialog/close"}) {
        Tap(button);
        RunFor(1);
        ExpectLinedUp(button);
        ExpectEachButtonOnce(button);
    }
    Earn(10);
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    RunFor(1);
    ExpectLinedUp("the cards");
    TakeCard();
    // The wreck comes after the card is taken, since the reward dialog has to be gone before the
    // revive offer can be looked at by itself.
    Wreck();
    ASSERT_TRUE(Opens("ReviveDialog"));
    RunFor(1);
    ExpectLinedUp("the revive offer");
    ExpectEachButtonOnce("the revive offer");
    Tap("ReviveDialog/close");
    ASSERT_TRUE(Opens("ResultDialog", 10));
    RunFor(2);
    ExpectLinedUp("the result");
    ExpectEachButtonOnce("the result");
}

}  // namespace
}  // namespace app
