/*
 * Plays runs through the app's real services and checks the dialogs and HUD parts that surround
 * them: pause, cards, revival offer, result and settings, with the clock, time line and experience
 * bar. A test usually starts with `StartEmptyRace`, brings about a moment with calls such as
 * `Earn`, `Wreck` or `Tap`, lets time pass, and then reads the texts, pictures and open dialogs.
 * Counters, level configs and saved records are shared with the game code, so a test sets those it
 * depends on before the step that reads them. Dialogs come and go over time, which is why many
 * checks wait with `Opens` or `RunUntil`.
 */
#include "content/uikit/Theme.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/Graphics.h"
#include "gameplay/run/EndGameHandler.h"
#include "gameplay/run/RunRewards.h"
#include "gameplay/run/plan/GameMaster.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelsModelContainer.h"
#include "model/shop/content/ContentGenerators.h"
#include "support/Curves.h"
#include "support/RunScreensTest.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/cards/AbilityViews.h"
#include "ui/hud/ExperienceProgressBar.h"
#include "ui/hud/LevelTimeLine.h"
#include "ui/hud/PauseButtonHandler.h"

namespace app {
namespace {

using namespace testing;

/// Always the same rewards.
struct FixedRewards final : ContentGeneratorBase {
    // The assignment replaces whatever the list held. It copies, so the same generator can be
    // asked again and gives the same contents.
    void AddContentTo(ContentList& contents) override { contents = Contents; }
    ContentList Contents;
};

class RunDialogsTest : public RunScreensTest {
protected:
    void SetGems(float amount) {
        // `Append` adds to the balance, so without the reset the amount would come on top of gems
        // left from before.
        Counter(CountableItemId::Gems).ResetCountable();
        Counter(CountableItemId::Gems).Append(amount);
    }

    // Starts a run and wrecks the car, which brings up the offer to revive. A failed assert leaves
    // only this helper, not the test that called it, so the later checks of that test still run.
    void ReachTheOffer() {
        StartEmptyRace();
        Wreck();
        ASSERT_TRUE(Opens("ReviveDialog"));
    }

    /// Closes the run with that outcome and those rewards, and gives the result's dialog.
    const SceneObject& ShowResult(FixedRewards& rewards, ResultStatus status, float record = 0) {
        // The dialog is given the address of `rewards`, so the caller must keep the generator
        // alive for as long as the dialog may ask it.
        Resolve<IDialogService>().CallDialog(ResultDialogArgs::DialogName,
                                             ResultDialogArgs{.EquipmentService = &Resolve<EquipmentService>(),
                                                              .ContentGenerator = &rewards,
                                                              .Status = status,
                                                              .LevelTimeRecord = record});
        // The newest dialog is last in the list. This relies on `CallDialog` having added it by
        // the time it returns, as `back()` on an empty list is undefined.
        return Resolve<IDialogService>().ActiveDialogs().back()->Object();
    }

    // The price comes from the config of `DesertTest`, so the tests follow a change of it. They
    // write it with `{}`, which prints a whole float without a decimal point, as the offer does.
    float Price() const { return static_cast<float>(ConfigOf(LevelId::DesertTest).ResourceForReviveAmount); }

    /// The pictures in the shown places of one kind, each of which must lie within its grid.
    template <class Slot>
    static std::vector<std::string> SlotPictures() {
        // Pictures come in the order of the slots and keep duplicates. Disabled images are left
        // out, so a slot contributes just what it shows.
        std::vector<std::string> pictures;
        for (const Slot* slot : FindActive<Slot>()) {
            const Rect place = RectOf(*slot).ScreenRect();
            const Rect grid = RectOf(*slot).ParentRect()->ScreenRect();
            // Both corners are compared on both axes, with 0.01 of slack for rounding, so a slot
            // that touches the edge of its grid still passes.
            EXPECT_TRUE(glm::all(glm::greaterThan(place.Min, grid.Min - 0.01f)) &&
                        glm::all(glm::lessThan(place.Max, grid.Max + 0.01f)));
            // `template` is needed because the type of `slot` depends on the parameter; without it
            // the `<` would be read as a comparison.
            for (const Image* image : slot->Object().template GetAllInChildren<Image>()) {
                if (image->IsActiveAndEnabled()) pictures.push_back(image->GetSprite());
            }
        }
        return pictures;
    }
};

TEST_F(RunDialogsTest, TheClockCountsUnpausedSeconds) {
    StartEmptyRace();
    // The counter starts at 1, not 0, so the clock is one ahead of the seconds run: after 60.2 s
    // it stands at 61, shown as 01:01.
    EXPECT_EQ(Counter(CountableItemId::Time).Amount(), 1);
    RunFor(60.2);
    Tap("hud/pause");
    // Three seconds under the pause must not count. If they did, the clock would show 01:04 after
    // the dialog is closed.
    RunFor(3);
    Tap("PauseDialog/close");
    EXPECT_THAT(Texts(), Contains("01:01"));
    RunFor(1);
    EXPECT_THAT(Texts(), Contains("01:02"));
}

TEST_F(RunDialogsTest, TheTimeLineFollowsTheWavesAndIsRecorded) {
    MakeQuiet(LevelId::Desert);
    LevelConfig& level = ConfigOf(LevelId::Desert);
    level.NeedToCreateEnemiesOnScene = true;
    const auto boss = std::make_shared<PlanBossPartConfig>();
    const auto waves = level.GamePlan.Parts.front();
    // The same waves stand twice in the plan, so both stretches are equally long. This is what
    // makes the distance between the markers below predictable. The plan has to be changed before
    // `StartRace`.
    level.GamePlan.Parts = {waves, boss, waves, boss};
    StartRace(LevelId::Desert);
    Race().GameMaster()->SetSpawnActive(false);
    RunFor(20);
    Tap("hud/pause");
    // Thirty seconds pass in all, ten of them paused, and the line must read about 20. The slack
    // of 1.1 allows for a line that moves on in steps of a second.
    RunFor(10);

    const SceneObject& timeLine = FindAll<LevelTimeLine>().at(0)->Object();
    const Slider& slider = *timeLine.GetInChildren<Slider>();
    EXPECT_NEAR(slider.Value(), 20, 1.1);
    const std::vector markers = timeLine.GetAllInChildren<ActiveSwitcher>();
    // One marker for each boss part, none for the waves.
    ASSERT_EQ(markers.size(), 2);
    // With stretches of length W the line covers 2W, as boss fights take no room on it. The
    // markers sit at W and 2W, half the line's width apart.
    EXPECT_NEAR(RectOf(*markers[1]).AnchoredPosition().x - RectOf(*markers[0]).AnchoredPosition().x,
                RectOf(slider).Size().x / 2, 0.1);

    auto& signals = Resolve<ISignalBusService>();
    // The signal is fired by hand, so no boss has to be fought. It takes away the first marker and
    // must leave the second.
    signals.Fire(OnPartChangeStatus{.Status = PartStatus::End, .CurrentPartType = PartType::BossFight});
    EXPECT_FALSE(markers[0]->Object1().IsActiveSelf());
    EXPECT_TRUE(markers[1]->Object1().IsActiveSelf());
    signals.Fire(OnGameOverSignal{});
    // The record is compared with the slider itself, not with 20, so the saved time has to be
    // exactly the one shown.
    EXPECT_EQ(Resolve<IDataService>().Models().Resolve<LevelsModelContainer>().GetTimeWithoutBossFight(LevelId::Desert),
              slider.Value());
}

TEST_F(RunDialogsTest, TheTimeLineStandsStillThroughABossFightAndRecordsOnlyTheWaves) {
    // Four seconds of waves, a boss, then twenty more seconds of waves. The second stretch leaves
    // the line room to move on, so a line that ran through the fight would be seen to pass 4.
    PlanOnly(LevelId::Desert, R"({"SpawnLimit": 5, "Parts": [
        {"Waves": [{"Enemy": "enemies/Shambler", "Amount": 1, "Duration": 4,
                    "Allocation": {"Shape": "RandomInCircle", "Radius": 20}}]},
        {"Boss": "bosses/Butcher", "BattlefieldSize": [40, 44], "MinCount": 0, "MaxCount": 0,
         "Allocation": {"Shape": "LinearInCircle", "Radius": 4}},
        {"Waves": [{"Enemy": "enemies/Shambler", "Amount": 1, "Duration": 20,
                    "Allocation": {"Shape": "RandomInCircle", "Radius": 20}}]}]})");
    bool isBossFight = false;
    Resolve<ISignalBusService>().Subscribe<OnPartChangeStatus>(this, [&](const OnPartChangeStatus& signal) {
        // The flag holds only from the start of a boss part to the next signal of any other kind,
        // which clears it again.
        isBossFight = signal.Status == PartStatus::Start && signal.CurrentPartType == PartType::BossFight;
    });
    StartRace(LevelId::Desert);
    // The car has to live through the waves and more than ten seconds of the boss fight, so that
    // `Wreck` alone decides when the run ends.
    Car().Health().AppendBlocks(1'000'000);
    const Slider& slider = *FindAll<LevelTimeLine>().at(0)->Object().GetInChildren<Slider>();
    ASSERT_TRUE(RunUntil([&] { return isBossFight; }, 10));
    // The last second's step still ends.
    RunFor(1.5);
    EXPECT_NEAR(slider.Value(), 4, 0.1);
    RunFor(9);
    EXPECT_NEAR(slider.Value(), 4, 0.1);

    Wreck();
    // The wreck first brings the offer to revive, which counts down before the result opens, hence
    // the long wait.
    ASSERT_TRUE(Opens("ResultDialog", 15));
    // A record that took in the fight would be above 14: 4 s of waves and the 10.5 s run since the
    // boss came.
    EXPECT_NEAR(Records().GetTimeWithoutBossFight(LevelId::Desert), 4, 0.1);
}

TEST_F(RunDialogsTest, TheExperienceBarFillsTowardTheNextLevelAndItsBadgeCountsTheLevels) {
    StartEmptyRace();
    const ExperienceProgressBar& bar = *FindActive<ExperienceProgressBar>().at(0);
    const std::vector images = bar.Object().GetAllInChildren<Image>();
    // `find` gives an iterator to a pointer, so it takes two stars to reach the image. The sprite
    // must be among the images, or the end iterator would be dereferenced.
    const Image& filling = **std::ranges::find(images, "ui/bar_fill", &Image::GetSprite);
    const RectTransform& glint = RectOf(*bar.Object().GetInChildren<ExpProgressBarMask>());
    // The glint rides on the filling's end, along a track of 632 units, and is 44 wide.
    const auto glintAt = [&glint] { return (glint.AnchoredPosition().x + 0.6f * 44) / 632; };
    const SceneObject& badge = (*std::ranges::find(images, "icons/StarFull", &Image::GetSprite))->Object();
    EXPECT_THAT(Texts(bar.Object()), Contains("1"));
    EXPECT_EQ(filling.FillAmount(), 0);

    // The badge swells at each gain, also at one that comes while it is swollen.
    Earn(3);
    RunFrames(3);
    Earn(1);
    RunFrames(3);
    EXPECT_GT(badge.LocalScale().x, 1.02f);
    // Enough time for the filling to reach its new end and for the badge to shrink back to exactly
    // 1. Had the second swelling started from the swollen size, the badge would stay too large.
    RunFor(0.3);
    EXPECT_NEAR(filling.FillAmount(), 0.4f, 1e-3);
    EXPECT_NEAR(glintAt(), 0.4f, 1e-3);
    EXPECT_EQ(badge.LocalScale(), Vec3(1));

    // The 4 from before and these 7 make 11. The first level takes 10, which leaves 1 of the next
    // 10, so the bar shows 0.1 once the card is taken.
    Earn(7);
    TakeCard();
    RunFor(0.3);
    EXPECT_THAT(Texts(bar.Object()), Contains("2"));
    EXPECT_NEAR(filling.FillAmount(), 0.1f, 1e-3);
    EXPECT_NEAR(glintAt(), 0.1f, 1e-3);

    // Gained past a level and a half at once: one level comes, and the bar stops at its end.
    Earn(24);
    RunFor(0.3);
    // The bar now has 1 + 24 = 25 against the 10 it needs, a ratio of 2.5, and must stop at 1.
    EXPECT_EQ(filling.FillAmount(), 1);
    EXPECT_NEAR(glintAt(), 1, 1e-3);
}

TEST_F(RunDialogsTest, APauseReleasedAfterCardsCameUpOpensNothingOverThem) {
    StartEmptyRace();
    // The button is looked up before the cards open and later clicked directly, as a press begun
    // earlier would end, not tapped through the screen, where the cards are in front.
    Button& pause = *FindActive<PauseButtonHandler>().at(0)->Object().GetInChildren<Button>();
    Earn(10);
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    pause.Click();
    RunFor(0.5);
    // The click must be dropped, not kept for later: half a second on, the cards are still the one
    // open dialog.
    EXPECT_THAT(Dialogs(), ElementsAre("InRaceRewardDialog"));
    TakeCard();
    pause.Click();
    ASSERT_TRUE(Opens("PauseDialog"));
    // It lists what the car has.
    EXPECT_THAT(SlotPictures<AbilityPauseView>(), Contains(GroupOf(PropertyGroupId::JustAGun).Icon()));
}

TEST_F(RunDialogsTest, ThePauseMutesTheEffectsWithoutSavingIt) {
    StartEmptyRace();
    RunFor(1);
    const auto gain = [] { return World::Get<AudioSystem>().Mixer.Gain("Effects"); };
    // Taken before the first pause, this is the level that both rounds must come back to.
    const float loud = gain();
    // No switch of the player's drives the group, so a silence that was saved anyway ends with the pause too.
    for (const bool wasSilenced : {false, true}) {
        SCOPED_TRACE(wasSilenced);
        if (wasSilenced) Resolve<AudioService>().SetActiveGroup("Effects", false);
        Tap("hud/pause");
        EXPECT_LT(gain(), 0.001f);
        // The gain is what is heard and the group volume is what is stored. In the first round the
        // pause brings the gain down while the stored volume stays 1; in the second it is 0
        // because the line above the pause stored it.
        EXPECT_EQ(Resolve<AudioService>().GetGroupVolume("Effects"), wasSilenced ? 0 : 1);
        Tap("PauseDialog/close");
        // Closing the pause switches the group on in both rounds, also in the one where it was
        // silent before the pause opened.
        EXPECT_TRUE(Resolve<AudioService>().IsGroupActive("Effects"));
        EXPECT_EQ(gain(), loud);
    }
}

TEST_F(RunDialogsTest, EveryOwnedWeaponShowsAlsoWhenAnEvolutionReplacedIt) {
    StartEmptyRace();
    // As many weapons as a run can own, each at the top with its evolution.
    std::vector<std::string> grants(4, "JustAGun");
    grants.insert(grants.end(), {"ReinforcedBullets", "JustAGunEvolution"});
    for (const auto& [weapon, passive] : {std::pair{"Rpg", "Microchip"},
                                          {"Laser", "EnergyBattery"},
                                          {"ElectricCoil", "GoldenCard"},
                                          {"ForceField", "ReinforcedSheathing"},
                                          {"Guardian", "CyberWatch"}}) {
        // The order matters: the weapon reaches its top level and its passive is owned before the
        // evolution is granted.
        grants.insert(grants.end(), 5, weapon);
        grants.insert(grants.end(), {passive, fmt::format("{}Evolution", weapon)});
    }
    for (const std::string& group : grants) Do("grant " + group);
    std::vector<std::string> icons;
    std::vector<std::string> miniIcons;
    for (const PropertyGroup& group : Car().CurrentEntity().PropertyGroups()) {
        // Level 0 means that the group is not owned. Passive abilities are left out too, since the
        // test is about weapons.
        if (group.Level() == 0 || group.AbilityType() != AbilityType::Active) continue;
        icons.push_back(group.Icon());
        miniIcons.push_back(group.Get<std::string>(PropertyId::MiniIcon));
    }
    // Six weapons and their six evolutions. The count makes sure that the grants took effect, as
    // the superset checks below would pass trivially with an empty list.
    ASSERT_THAT(icons, SizeIs(12));

    Tap("hud/pause");
    EXPECT_THAT(SlotPictures<AbilityPauseView>(), IsSupersetOf(icons));
    Tap("PauseDialog/close");
    Earn(10);
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    // The cards show the small icons where the pause shows the full ones, so the two dialogs are
    // compared with different lists.
    EXPECT_THAT(SlotPictures<AbilityIndicator>(), IsSupersetOf(miniIcons));
}

TEST_F(RunDialogsTest, ThePriceRevivesOnlyWhenItIsPaid) {
    // The gems are enough as the offer opens and are taken away while it is up, so the button has
    // to look at the balance at the moment of the tap.
    SetGems(Price());
    ReachTheOffer();
    const SceneObject& offer = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    EXPECT_THAT(Texts(offer), Contains(fmt::format("{}", Price())));
    EXPECT_THAT(Sprites(offer), Contains(Counter(CountableItemId::Gems).Icon()));
    SetGems(Price() - 1);
    Tap("ReviveDialog/price");
    EXPECT_TRUE(Car().IsDead());

    // Five gems more than the price show at the end that it was taken once and in full.
    SetGems(Price() + 5);
    Tap("ReviveDialog/price");
    EXPECT_FALSE(Car().IsDead());
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Counter(CountableItemId::Gems).Amount(), 5);
}

TEST_F(RunDialogsTest, TheOfferCountsItsSecondsDownToOneAndThenEndsTheRun) {
    ReachTheOffer();
    // The reference turns false once the dialog is gone, which ends the loop below. The limit of
    // 12 seconds stops it if the offer never closes.
    const engine::Ref<DialogView> offer = Resolve<IDialogService>().ActiveDialogs().back();
    const std::string price = fmt::format("{}", Price());
    // Every second, the numbers on the offer besides its price: those on the dial.
    std::vector<std::string> counted;
    // Half a second of offset puts the samples in the middle of each second, away from the moment
    // the number changes.
    RunFor(0.5);
    for (int second = 0; offer && second < 12; ++second) {
        for (const std::string& text : Texts(offer->Object())) {
            if (text != price && text.find_first_not_of("0123456789") == std::string::npos) counted.push_back(text);
        }
        RunFor(1);
    }
    // Nine samples from 9 to 1 and no 0: the offer closes as the last second runs out.
    EXPECT_THAT(counted, ElementsAre("9", "8", "7", "6", "5", "4", "3", "2", "1"));
    EXPECT_TRUE(Opens("ResultDialog"));
}

TEST_F(RunDialogsTest, AnUnansweredOfferOrAnAbandonedVideoEndsInDefeat) {
    // One gem short, so the price cannot be tapped and the video is the one way left to be
    // revived.
    SetGems(Price() - 1);
    ReachTheOffer();
    RunFor(1);
    EXPECT_FALSE(CanTap("ReviveDialog/price"));
    Tap("ReviveDialog/ad");
    Tap("ad/close");
    // Closing the video early brings no reward, and the run ends in defeat within the time the
    // offer would have taken.
    ASSERT_TRUE(Opens("ResultDialog", 12));
    EXPECT_THAT(Dialogs(), ElementsAre("ResultDialog"));
    EXPECT_EQ(Race().EndGameHandler().Result(), ResultStatus::Defeat);
    // The way out comes up last, after the other parts of the result, so it cannot be tapped in
    // the moment the dialog opens.
    EXPECT_FALSE(CanTap("ResultDialog/close"));
}

TEST_F(RunDialogsTest, AVideoBegunAtTheLastMomentRevivesAndCannotBePaidForToo) {
    // The gems cover the price, so the button blocked further down is not blocked for want of
    // them.
    SetGems(Price());
    ReachTheOffer();
    // One "1" is the level on the experience badge, which is there from the start. The second is
    // the dial's, so two of them mean that the last second has begun.
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(Texts(), "1") == 2; }, 12));
    RunFor(0.8);
    Do("tap ReviveDialog/ad");
    // By now the countdown would have run out long ago. The offer must neither end the run nor let
    // it be paid for or closed while the video plays.
    RunFor(5.3);
    EXPECT_FALSE(CanTap("ReviveDialog/price") || CanTap("ReviveDialog/close"));
    RunFor(5);
    EXPECT_FALSE(Car().IsDead());
    EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(RunDialogsTest, ALateVideoDoesNotReviveALostRun) {
    ReachTheOffer();
    Tap("ReviveDialog/ad");
    // The offer is closed while the video still plays, so the video ends after the run is already
    // lost.
    Resolve<IDialogService>().ActiveDialogs().back()->Hide();
    RunFor(10);
    EXPECT_TRUE(Car().IsDead());
    EXPECT_THAT(Dialogs(), ElementsAre("ResultDialog"));
}

TEST_F(RunDialogsTest, TheTallyMergesResourcesAndAddsWhatTheRunCollected) {
    FixedRewards generator;
    const auto amountOf = [](CountableItemId id, int amount) {
        return std::make_shared<ResourceContent>(CountableItemConfig::Of(id), amount);
    };
    StartEmptyRace();
    // What the run collected is read from the counter: 7 + 50 + 30 = 87. The second round gets 87
    // as well, so the tally must leave the counter as it found it.
    Counter(CountableItemId::Money).Append(7);
    for (const ResultStatus status : {ResultStatus::Defeat, ResultStatus::Victory}) {
        generator.Contents = {
            std::make_shared<EquipmentContent>(*Resolve<EquipmentService>().Configs()[0], RarityTypeId::Common, 0, 1),
            amountOf(CountableItemId::Money, 50), amountOf(CountableItemId::Spares, 0),
            amountOf(CountableItemId::Money, 30)};
        const ContentList rewards =
            TallyRunRewards({.ContentGenerator = &generator, .Status = status}, Resolve<CountService>());
        // The two amounts of money become one entry and the zero of spares is dropped. The
        // equipment stays for a victory and is dropped for a defeat, which gives 2 and 1.
        ASSERT_EQ(rewards.size(), status == ResultStatus::Victory ? 2 : 1);
        // Money comes first in the result although the equipment stands first in the generator's
        // list.
        EXPECT_EQ(rewards[0]->GetFinalAmount(), 87);
    }
}

TEST_F(RunDialogsTest, AVictorysTenRewardsAllShowFromTheFirstRow) {
    FixedRewards generator;
    using enum CountableItemId;
    // Nine different ids, so no two can be merged into one cell. With the equipment below they
    // make ten.
    for (const CountableItemId id : {Money, Gems, Spares, WeaponBlueprints, BumperBlueprints, ArmorBlueprints,
                                     WheelsBlueprints, KeySilver, KeyGold}) {
        generator.Contents.push_back(std::make_shared<ResourceContent>(CountableItemConfig::Of(id), 5));
    }
    generator.Contents.push_back(
        std::make_shared<EquipmentContent>(*Resolve<EquipmentService>().Configs()[0], RarityTypeId::Common, 0, 1));
    StartEmptyRace();
    const SceneObject& dialog = ShowResult(generator, ResultStatus::Victory);
    ASSERT_TRUE(RunUntil([this] { return CanTap("ResultDialog/close"); }));
    // Gives the last cells time to grow to their full size before they are measured.
    RunFor(1);

    const ScrollView& list = *dialog.GetInChildren<ScrollView>();
    const Rect view = RectOf(list).ScreenRect();
    const std::span cells = list.Content().Object().Children();
    ASSERT_THAT(cells, SizeIs(10));
    for (const SceneObject* cell : cells) {
        const Rect place = RectOf(*cell).ScreenRect();
        // A cell outside the view would have to be scrolled to. Only the height is compared, with
        // half a unit of slack.
        EXPECT_TRUE(place.Min.y > view.Min.y - 0.5f && place.Max.y < view.Max.y + 0.5f)
            << place.Min.y << ".." << place.Max.y << " outside " << view.Min.y << ".." << view.Max.y;
    }
}

TEST_F(RunDialogsTest, TheResultShowsTheOutcomeKillsTimeAndARecordOnlyWhenOneIsBeaten) {
    // One outcome with the counters to set, the number of rewards to hand out, and what the dialog
    // must show, hide and play. `Shown` must start with the title, as its first entry is looked up
    // to compare its colour with `Words`.
    struct Case {
        ResultStatus Status;
        float Seconds, Record, Kills;
        int Rewards;
        std::vector<std::string> Shown, Hidden;
        const char* Sound;
        const char* Picture;
        Color Words;
    };
    const std::string none = "Nothing this time. Defeat more enemies to earn rewards!";
    std::vector<std::pair<Color, Color>> colours;
    // The victory's 125 s beat a record of 100, and 125 s are 02:05. The defeat's 100 s only equal
    // their record, which must not count as beating it.
    for (const Case& run : {Case{ResultStatus::Victory,
                                 125,
                                 100,
                                 42,
                                 2,
                                 {"VICTORY!", "42", "02:05", "RECORD!"},
                                 {"DEFEAT", none},
                                 "run/victory",
                                 "art/Victory",
                                 Palette::Yellow},
                            Case{ResultStatus::Defeat,
                                 100,
                                 100,
                                 0,
                                 0,
                                 {"DEFEAT", "0", "01:40", none},
                                 {"VICTORY!", "RECORD!"},
                                 "run/defeat",
                                 "art/Defeat",
                                 Palette::Red}}) {
        SCOPED_TRACE(EnumName(run.Status));
        StartEmptyRace();
        FixedRewards generator;
        const std::array kinds{CountableItemId::Money, CountableItemId::Spares};
        // Takes the first two kinds or none. `Rewards` must not be above 2, the size of `kinds`.
        for (const CountableItemId id : std::span(kinds).first(run.Rewards))
            generator.Contents.push_back(std::make_shared<ResourceContent>(CountableItemConfig::Of(id), 5));
        for (const auto& [id, amount] :
             {std::pair{CountableItemId::Time, run.Seconds}, {CountableItemId::InRaceKills, run.Kills}}) {
            // The running race has already counted some time, which would otherwise be added to
            // the seconds of the case.
            Counter(id).ResetCountable();
            Counter(id).Append(amount);
        }
        const SceneObject& dialog = ShowResult(generator, run.Status, run.Record);
        // Listening starts right after the dialog is called, before waiting for the button, or the
        // outcome's sound could be missed.
        const std::set<std::string> heard = SoundsDuring(1);
        ASSERT_TRUE(RunUntil([this] { return CanTap("ResultDialog/close"); }));
        RunFor(1);
        EXPECT_THAT(heard, Contains(run.Sound));
        EXPECT_THAT(Texts(), IsSupersetOf(run.Shown));
        for (const std::string& text : run.Hidden) EXPECT_THAT(Texts(), Not(Contains(text)));
        EXPECT_THAT(Sprites(dialog), Contains(run.Picture));
        const std::vector images = dialog.GetAllInChildren<Image>();
        const std::vector texts = dialog.GetAllInChildren<Text>();
        EXPECT_EQ((*std::ranges::find(texts, run.Shown[0], &Text::GetText))->GetColor(), run.Words);
        // The backdrop and the rays behind the car take the outcome's own colours.
        colours.push_back(
            {images.front()->GetColor(), (*std::ranges::find(images, "icons/Rays", &Image::GetSprite))->GetColor()});
        EXPECT_THAT(dialog.GetInChildren<ScrollView>()->Content().Object().Children(), SizeIs(run.Rewards));
        // The dialog is hidden and given time to go before the turn ends and `generator`, whose
        // address it was given, is destroyed.
        Resolve<IDialogService>().ActiveDialogs().back()->Hide();
        RunFor(3);
    }
    EXPECT_NE(colours[0].first, colours[1].first);
    EXPECT_NE(colours[0].second, colours[1].second);
}

TEST_F(RunDialogsTest, TheResultComesUpPartByPartThenRewardByReward) {
    FixedRewards generator;
    for (const CountableItemId id : {CountableItemId::Money, CountableItemId::Spares})
        generator.Contents.push_back(std::make_shared<ResourceContent>(CountableItemConfig::Of(id), 5));
    StartEmptyRace();
    const SceneObject& dialog = ShowResult(generator, ResultStatus::Victory);
    // The rays, the car, the outcome, the figures, the rewards' panel, and the way out.
    const std::span parts = dialog.Find("Page")->Children();
    ASSERT_THAT(parts, SizeIs(6));
    const SceneObject& list = dialog.GetInChildren<ScrollView>()->Content().Object();
    // One row for each part with its scale at each frame, -1 while the part is inactive. The way
    // out stays inactive until its turn, while the other parts wait at scale 0.
    std::vector<std::vector<float>> scales(parts.size());
    // For each reward cell, the frame at which it was first seen and the scales of its view from
    // then on.
    std::map<const SceneObject*, std::pair<int, std::vector<float>>> rewards;
    std::set<std::string> heard;
    // 210 frames are 3.5 s. The five first parts take 150 frames, the rewards come at about 150
    // and 162, and the way out grows from about 174 to 204.
    for (int frame = 0; frame < 210; ++frame) {
        for (size_t i = 0; i < parts.size(); ++i)
            scales[i].push_back(parts[i]->IsActive() ? parts[i]->LocalScale().x : -1);
        for (const SceneObject* cell : list.Children()) {
            // `try_emplace` leaves an existing entry alone, so `first` keeps the frame of the
            // cell's arrival on later turns.
            auto& [first, seen] = rewards.try_emplace(cell, frame, std::vector<float>{}).first->second;
            seen.push_back(cell->Children()[0]->LocalScale().x);
        }
        // This is also what moves time on, by one frame. The scales above are read before it, so
        // index 0 is the state right after the dialog was called.
        heard.merge(SoundsDuring(1.0 / 60));
    }

    // Each part grows in half a second, after the one before.
    const auto after = [](const std::vector<float>& seen, size_t frame) {
        return std::vector(seen.begin() + static_cast<long>(frame), seen.end());
    };
    // The last part is left out, as it waits for the rewards and is checked at the end.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        SCOPED_TRACE(parts[i]->Name());
        // Part 2, for example, must stay at 0 for its first 60 frames and grow from there.
        EXPECT_TRUE(std::ranges::all_of(std::span(scales[i]).first(30 * i), [](float scale) { return scale == 0; }));
        ExpectEased(after(scales[i], 30 * i), 0, 1, Ease::InOutElastic, 0.5f);
    }
    // Then the rewards, a fifth of a second apart, each growing to fill its cell.
    ASSERT_THAT(rewards, SizeIs(2));
    std::vector<int> arrivals;
    for (const auto& [cell, shown] : rewards) {
        const auto& [first, seen] = shown;
        arrivals.push_back(first);
        const RectTransform& view = RectOf(*cell->Children()[0]);
        EXPECT_NEAR(view.ScreenRect().Size().x, RectOf(*cell).ScreenRect().Size().x, 0.5f);
        ExpectEased(seen, 0, seen.back(), Ease::OutBack, 0.2f);
    }
    // The map is ordered by the cells' addresses, not by their arrival, so the frames have to be
    // sorted first.
    std::ranges::sort(arrivals);
    EXPECT_NEAR(arrivals[0], 150, 1);
    EXPECT_EQ(arrivals[1], arrivals[0] + 12);
    EXPECT_THAT(heard, IsSupersetOf({"run/victory", "ui/coin"}));
    // And last the way out.
    const std::vector<float>& button = scales.back();
    // The first frame that is not -1 is the one at which the button became active.
    const auto shown = std::ranges::find_if(button, [](float scale) { return scale >= 0; }) - button.begin();
    EXPECT_NEAR(shown, arrivals[1] + 12, 1);
    ExpectEased(after(button, shown), 0, 1, Ease::InOutElastic, 0.5f);
}

TEST_F(RunDialogsTest, TheWayOutGivesALittleUnderAPressAlsoWhileItIsStillGrowing) {
    // Thirty frames are the half second that the button takes to grow; six catch it a tenth of a
    // second in.
    for (const int grown : {30, 6}) {
        SCOPED_TRACE(grown);
        StartEmptyRace();
        FixedRewards none;
        const SceneObject& dialog = ShowResult(none, ResultStatus::Defeat);
        const SceneObject& button = *dialog.Find("Page")->Children().back();
        ASSERT_TRUE(RunUntil([&button] { return button.IsActive(); }));
        RunFrames(grown);
        // Closing the dialog is what plays the press on the button, so its scale is followed from
        // here.
        Resolve<IDialogService>().ActiveDialogs().back()->Hide();
        std::vector<float> pressed;
        for (int frame = 0; frame < 8; ++frame) {
            pressed.push_back(button.LocalScale().x);
            RunFrames(1);
        }
        // The growth overshoots 1 on its elastic curve. A value above 1 would mean that it still
        // runs beside the press.
        EXPECT_LE(std::ranges::max(pressed), 1.0001f) << "the press cuts its growth short";
        // The depth is checked for the grown button alone, as the other one starts its press from
        // some scale on the way.
        if (grown == 30) EXPECT_NEAR(std::ranges::min(pressed), 0.9f, 0.01f);
        EXPECT_NEAR(pressed.back(), 1, 0.001f);
        RunFor(3);
    }
}

TEST_F(RunDialogsTest, ThePlainWaysOutLeadToTheMenuAndDoNotStayOverIt) {
    for (const auto& [dialog, button] : {std::pair("ArenaTransitionDialog", "ok"), {"LevelResultDialog", "close"}}) {
        SCOPED_TRACE(dialog);
        StartEmptyRace();
        Resolve<IDialogService>().CallDialog(dialog, SourceContext::PROJECT_CONTEXT);
        RunFor(0.5);
        // English comes last, so the next round and the tap below go on in it.
        for (const char* language : {"ru", "en"}) {
            Localization::Get().SetLanguage(language);
            ExpectReadable();
        }
        Tap(fmt::format("{}/{}", dialog, button));
        RunFor(2);
        EXPECT_EQ(Look().Get<std::string>("scene"), "MainMenu");
        EXPECT_THAT(Dialogs(), IsEmpty());
    }
}

TEST_F(RunDialogsTest, ADialogAndABossEntranceDoNotEndEachOthersPause) {
    StartEmptyRace();
    auto& pause = Pause();
    // Stands for a boss entrance, which holds the pause without a dialog of its own.
    pause.Pause();
    Earn(10);
    // Two sets of cards are now owed, one for the level and one extra. Neither may open while the
    // entrance holds the pause, and after it they come one at a time.
    Cards().AppendExtraAbilities(1);
    RunFor(5);
    EXPECT_THAT(Dialogs(), IsEmpty());
    pause.Continue();
    RunFor(1);
    ASSERT_THAT(Dialogs(), SizeIs(1));
    pause.Pause();
    // The entrance gives back its own hold, but the open dialog still has one, so the game stays
    // paused.
    pause.Continue();
    EXPECT_TRUE(IsPaused());
    pause.Pause();
    // The other way round: the dialog goes while the entrance still holds the pause.
    Resolve<IDialogService>().ActiveDialogs().back()->Hide();
    EXPECT_TRUE(IsPaused());
}

TEST_F(RunDialogsTest, WhateverCollidesTheRunIsPausedExactlyUnderDialogsAndHasAWayOut) {
    // A fixed seed makes the same choices in each run, so a failing round can be repeated. The
    // draws depend on the conditions before them, so a changed condition shifts the choices that
    // follow.
    RandomStream random(7);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Up to twice the price, so that some offers can be paid for and others cannot.
        SetGems(random.Range(0.f, 2 * Price()));
        StartEmptyRace();
        // The car goes with its scene, and the reference then turns false. That is how the loop
        // learns that the run was left.
        const engine::Ref<ControlledCar> car = Car();
        for (int moment = 0; car; ++moment) {
            // A moment is 6 frames, so this allows 300 s. A run that is still going by then has no
            // way out, and the message names the open dialogs.
            ASSERT_LT(moment, 3000) << PrintToString(Dialogs());
            // Levels, extra cards and wrecks come at random over one another. New cards stop after
            // 60 moments, 6 s, so that the run can come to its end.
            if (moment < 60 && random.Range(0, 12) == 0) Earn(10);
            if (moment < 60 && random.Range(0, 20) == 0) Cards().AppendExtraAbilities(2);
            if (!IsPaused() && !car->IsDead() && random.Range(0, 25) == 0) Wreck();

            std::vector buttons = ReachableButtons();
            // The settings are left out, so the random taps do not wander into them.
            std::erase_if(buttons, [](const ReachableButton& button) { return button.Name.ends_with("/settings"); });
            if (!buttons.empty() && random.Range(0, 4) == 0) {
                Do("tap " + buttons[random.Range(0, static_cast<int>(buttons.size()))].Name);
            }
            RunFrames(6);
            // The car is asked for again because the frames above may have ended the scene. While
            // it is there, the game is paused exactly when a dialog is open.
            if (car) ASSERT_EQ(IsPaused(), !Dialogs().empty()) << PrintToString(Dialogs());
        }
        RunFor(2);
        ASSERT_THAT(Dialogs(), IsEmpty());
    }
}

TEST_F(RunDialogsTest, TheSettingsActAtOnceAndAreRemembered) {
    const auto open = [this] {
        StartEmptyRace();
        Tap("hud/pause");
        Tap("PauseDialog/settings");
    };
    int vibrations = 0;
    Device::Get().Vibrated.Subscribe(this, [&](HapticPattern) { ++vibrations; });
    open();
    // Three taps on the vibration switch it off, on and off again. It ends as one tap would leave
    // it, and the single buzz comes from switching it on.
    for (const char* control : {"music", "graphics", "vibration", "vibration", "vibration", "previous-language"}) {
        Tap(fmt::format("SettingsDialog/{}", control));
    }
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(World::Get<Graphics>().Quality(), 1);
    EXPECT_THAT(Texts(), IsSupersetOf({"Русский", "Настройки"}));
    ExpectReadable();

    // The app starts anew here, so what is read below must have been saved and not just kept in
    // memory.
    Relaunch();
    open();
    std::vector<bool> switches;
    for (const Toggle* toggle : Resolve<IDialogService>().ActiveDialogs().back()->Object().GetAllInChildren<Toggle>()) {
        switches.push_back(toggle->IsOn());
    }
    EXPECT_THAT(switches, ElementsAre(false, true, false, false));
    EXPECT_THAT(Texts(), Contains("Русский")) << "the chosen language is named as the dialog opens";
    Tap("SettingsDialog/next-language");
    EXPECT_EQ(Localization::Get().Language(), "en");
    EXPECT_THAT(Texts(), Contains("English"));
}

}  // namespace
}  // namespace app
