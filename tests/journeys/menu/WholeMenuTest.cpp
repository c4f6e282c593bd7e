/*
 * Walks the main menu as a player would: along fixed routes in each of two languages, with a
 * reading check after nearly every press, and then with 3000 touches drawn from one seeded stream.
 * MakeRich fills the purse before the tests that claim or spend, so that a missing resource
 * doesn't end them early. After each 150 random touches, FindWayToMainPage looks for a way back
 * using just the exits a player could reach.
 */
#include "MenuTest.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "kit/dialog/IDialogService.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelController.h"

namespace app {
namespace {

using enum CountableItemId;

class WholeMenuTest : public MenuTest {
protected:
    void PressAndRead(const std::string& button) {
        Press(button);
        ExpectReadable();
    }

    void MakeRich() {
        for (const auto id :
             {Money, Gems, Spares, WeaponBlueprints, WheelsBlueprints, BumperBlueprints, ArmorBlueprints})
            Counter(id).Append(88'880);
        for (const auto id : {KeyGold, KeySilver}) Counter(id).Append(20);
        for (const Level& level : Resolve<LevelController>().Levels()) CompleteQuests(level.Id, 3);
    }

    /// Leaves by the buttons that a lost player would look for; false when none of them leads back.
    bool FindWayToMainPage() {
        // Each round waits a second for animations to settle and then taps one exit, so stacked
        // dialogs are closed one at a time. The test for the main page comes before the tap, so a
        // page already in front is left alone.
        for (int attempt = 0; attempt < 30; ++attempt) {
            RunFor(1);
            if (CanTap("main/start")) return true;
            const auto buttons = ReachableButtons();
            const auto exit = std::ranges::find_if(buttons, [](const ReachableButton& button) {
                return button.Name.ends_with("/close") || button.Name.ends_with("/cancel") || button.Name == "nav/main";
            });
            Do(exit == buttons.end() ? "tap 360 640" : "tap " + exit->Name);
        }
        return false;
    }

    void TouchAtRandom(RandomStream& random) {
        const auto point = [&] { return fmt::format("{} {}", random.Range(0, 720), random.Range(0, 1280)); };
        const auto buttons = ReachableButtons();
        // The draw splits ten ways: 0 to 5 tap a button, 6 and 7 tap a point, 8 and 9 drag. With
        // no button in reach, 0 to 5 fall through to the point as well.
        const int kind = random.Range(0, 10);
        if (kind < 6 && !buttons.empty()) {
            Do("tap " + buttons[random.Range(0, static_cast<int>(buttons.size()))].Name);
        } else if (kind < 8) {
            Do("tap " + point());
        } else {
            const std::string from = point();
            Do(fmt::format("drag {} {} 0.15", from, point()));
        }
        RunFrames(random.Range(0, 10));
    }
};

class MenuLanguageTest : public WholeMenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(MenuLanguageTest, EveryTextFitsAndIsTranslated) {
    Localization::Get().SetLanguage(GetParam());
    MakeRich();
    for (size_t level = 0; level < Resolve<LevelController>().Levels().size(); ++level) {
        PressAndRead("main/next");
        PressAndRead("main/quests");
        for (int quest = 0; quest < 3; ++quest) PressAndRead("QuestsDialog/take");
        Tap("QuestsDialog/close");
    }
    // This is a route, not a set: each dialog is closed before the page beneath it is pressed
    // again, so the order matters.
    for (const char* button : {"counters/fuel", "EnergyPurchaseDialog/close", "nav/shop", "shop/SpecialChestInfo",
                               "ChestInfoDialog/close", "shop/CoolChestInfo", "ChestInfoDialog/close",
                               "shop/CoolChestForKey", "ChestOpenDialog/close", "counters/gems", "counters/money"}) {
        PressAndRead(button);
    }
}

TEST_P(MenuLanguageTest, EverySettingKeepsItsCaptionAsFarFromItsSwitchAsFromItsIconOnEveryScreen) {
    Localization::Get().SetLanguage(GetParam());
    for (const char* size : {"720 1280", "1080 2400", "1536 2048"}) {
        Do(fmt::format("resize {}", size));
        PressAndRead("main/settings");
        const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        const std::vector toggles = dialog.GetAllInChildren<Toggle>();
        // Without a fixed count, an empty list would pass the loop below unchecked.
        ASSERT_EQ(toggles.size(), 4u);
        for (const Toggle* toggle : toggles) {
            const SceneObject& line = *toggle->Object().Parent();
            const Rect icon = RectOf(*line.Children().front()).ScreenRect();
            const Text& caption = *line.GetInChildren<Text>();
            // Text bounds are in the caption's own units and the box is in screen units, so the
            // width is scaled: 200 units of text in a 300-unit box drawn 450 wide reach 300.
            const Rect box = RectOf(caption).ScreenRect();
            // Left-aligned, the caption runs from its box's edge as far as its widest line.
            const float captionEnd = box.Min.x + caption.Bounds().x * box.Size().x / RectOf(caption).Size().x;
            float switchStart = INFINITY;
            for (const Image* part : toggle->Object().GetAllInChildren<Image>()) {
                switchStart = std::min(switchStart, RectOf(*part).ScreenRect().Min.x);
            }
            // An icon ending at 100 and a caption box starting at 120 leave 20, so a caption
            // ending at 400 needs its switch at 420 or later.
            EXPECT_GE(switchStart - captionEnd, box.Min.x - icon.Max.x) << caption.GetText() << " at " << size;
        }
        Tap("SettingsDialog/close");
        RunFor(1);
    }
}

INSTANTIATE_TEST_SUITE_P(, MenuLanguageTest, testing::Values("en", "ru"));

TEST_F(WholeMenuTest, RandomTouchesLogNoErrorAndAlwaysLeaveAWayOut) {
    MakeRich();
    for (int i = 0; i < 12; ++i)
        Resolve<EquipmentService>().CreateNewEquipment(EquipmentId::Bumper1, RarityTypeId::Common, i % 3);

    RandomStream random(7);
    for (int touch = 1; touch <= 3000; ++touch) {
        TouchAtRandom(random);
        // A touch can start a race, so the menu is loaded again and awaited before the next touch.
        if (SceneName() == "RaceScene") {
            EXPECT_FALSE(Resolve<IDialogService>().HasActiveDialog()) << "at touch " << touch;
            Resolve<SceneLoadService>().LoadScene("MainMenu", {}, false);
            AwaitMenu();
        }
        if (touch % 150 != 0) continue;
        RunFor(2);
        if (SceneName() == "MainMenu") ASSERT_TRUE(FindWayToMainPage()) << "at touch " << touch;
    }
}

}  // namespace
}  // namespace app
