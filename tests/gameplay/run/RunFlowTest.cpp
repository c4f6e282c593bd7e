/*
 * Plays whole runs, from loading the scene to the result, and checks what ends them and what they
 * leave in the records. A recorder takes the place of the dialog service, so a test reads the
 * arguments of the last dialog and calls its Revive or Skip itself. The plan consists of two
 * bosses that do nothing, and a console command finishes a part at once. The end of a run shows
 * its dialog about two seconds after its cause, hence the many waits of 2.1 s. Tests of the HUD,
 * the stick and the default level use the ordinary race fixture instead.
 */
#include "app/Installers.h"
#include "engine/data/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneLoadService.h"
#include "gameplay/run/EndGameHandler.h"
#include "gameplay/run/QuestTasks.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "gameplay/run/hud/ItemsVisibilityController.h"
#include "gameplay/run/plan/IBossArena.h"
#include "model/levels/LevelsModelContainer.h"
#include "model/quests/QuestsService.h"
#include "support/RaceTest.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Deaths and quest goals refer to a kind by its address, so the arena and the quests' enemy lists
// must share this one object.
const EntityConfig DummyKind{.Name = "dummy"};

/// An arena whose boss does nothing but die when it is told to.
class DummyArena final : public Component, public IBossArena, public IEnemy {
public:
    void Setup(const PlanBossPartConfig&) override {}
    // Arena and boss are the same component, so the search on its own object finds this very one
    // and nothing needs to be spawned.
    IEnemy& SpawnedBoss() const override { return Object().Require<IEnemy>(); }

    SceneObject& GetSceneObject() const override { return Object(); }
    SceneObject& Transform() const override { return Object(); }
    const EntityConfig& GetEntityConfig() const override { return DummyKind; }
    Entity& GetEntity() const override { return _entity; }
    EnemyType GetEnemyType() const override { return EnemyType::Boss; }
    int AimPriority() const override { return 0; }
    void SetPaused(bool) override {}
    // Raises the event and leaves the object in place. Both arguments are ignored, so any way of
    // killing it counts as a defeat.
    void KillInstantly(bool, DamageDealerType) override { Defeated.Raise(); }

private:
    // Mutable because GetEntity is const and yet has to hand out a reference that can be changed.
    mutable Entity _entity{DummyKind};
};

/// Notes what the run asks for, and leaves the answering to the test.
class DialogRecorder final : public IDialogService {
public:
    // Independent of what has been recorded: opening a dialog does not make the service busy, so a
    // test that wants that sets the flag.
    bool HasActiveDialog() const override { return IsBusy; }
    std::span<const Ref<DialogView>> ActiveDialogs() const override { return {}; }

    // Returns a copy, which stays usable after further dialogs have replaced the stored one.
    // Asking for a type other than that of the last dialog throws std::bad_any_cast, and so does
    // asking before any was opened.
    template <class Args>
    Args Last() const {
        return std::any_cast<Args>(_args);
    }

    std::vector<std::string> Opened;
    bool IsBusy = false;

private:
    // Names pile up in the order of opening, while the arguments of the latest dialog replace
    // those before.
    void Open(std::string_view name, std::any args, SourceContext) override {
        Opened.emplace_back(name);
        _args = std::move(args);
    }

    std::any _args;
};

/// Runs of Desert whose plan is two dummy bosses.
class RunFlowTest : public RaceTest {
protected:
    // The container refers to Dialogs, a member of this class. Stopping the world here, before
    // members are destroyed, keeps the running scene from outliving it.
    ~RunFlowTest() override { StopWorld(); }

    void SetUp() override {
        RaceTest::SetUp();
        MakeQuiet(LevelId::Desert);
        auto boss = std::make_shared<PlanBossPartConfig>();
        boss->Boss = Template::Define("DummyArena", [](SceneObject& root) { root.Add<DummyArena>(); });
        LevelConfig& desert = ConfigOf(LevelId::Desert);
        desert.NeedToCreateEnemiesOnScene = desert.AreQuestsOnLevel = true;
        // Both parts share one configuration, so the plan is two identical boss fights in a row.
        desert.GamePlan.Parts = {boss, boss};

        std::vector installers = RaceSceneInstallers();
        // The recorder is bound by an installer added to the race's own, in a scene with a name of
        // its own. RaceScene itself stays as it is.
        installers.push_back([this](Container& container) { container.BindInstance<IDialogService>(Dialogs); });
        World::Get<Scenes>().Add({.Name = "RecordedRace", .Installers = installers});
    }

    void Start() {
        // A finished run leaves the game paused, and a test may start several, so the pause is
        // lifted before loading.
        Pause().Continue();
        Resolve<SceneLoadService>().LoadScene("RecordedRace", Level(ConfigOf(LevelId::Desert)), false);
        RunFrames(3);
    }

    void FinishParts(int count) {
        for (int i = 0; i < count; ++i) {
            Do("console ToNextSpawnPart");
            // Gives the plan time to move on to its next part before the next command is sent.
            RunFrames(2);
        }
    }

    void DieAndWait(double seconds) {
        Car().Health().Kill(DamageDealerType::Enemy);
        RunFor(seconds);
    }

    DialogRecorder Dialogs;
};

TEST_F(RunFlowTest, PartsRunInTurnAndTheLastBringsVictory) {
    // Deaths and changes of part go into one list, so their order against each other is checked:
    // each boss has to fall between the start and the end of its part.
    std::vector<std::string> signals;
    auto& bus = Resolve<ISignalBusService>();
    bus.Subscribe<OnPartChangeStatus>(
        this, [&](const OnPartChangeStatus& signal) { signals.push_back(EnumName(signal.Status)); });
    bus.Subscribe<OnEnemyDiedSignal>(
        this, [&](const OnEnemyDiedSignal& signal) { signals.push_back(EnumName(signal.EnemyType)); });
    // Notes whether the game had already been stopped. The plain "Over" expected below means that
    // the signal comes before the pause.
    bus.Subscribe<OnGameOverSignal>(this, [&] { signals.push_back(IsPaused() ? "OverAfterStop" : "Over"); });
    Start();
    EXPECT_EQ(Screen::Get().TargetFrameRate, 120);
    Counter(CountableItemId::Time).Append(50);
    FinishParts(2);
    // Still too early at 1.8 s; the further 0.3 s brings the dialog.
    RunFor(1.8);
    EXPECT_THAT(Dialogs.Opened, IsEmpty());
    RunFor(0.3);

    EXPECT_THAT(signals, ElementsAre("Start", "Boss", "End", "Start", "Boss", "End", "Over"));
    ASSERT_THAT(Dialogs.Opened, ElementsAre("ResultDialog"));
    const auto result = Dialogs.Last<ResultDialogArgs>();
    EXPECT_EQ(result.Status, ResultStatus::Victory);
    EXPECT_EQ(result.LevelTimeRecord, 0);
    EXPECT_EQ(result.GameMaster->DiedEnemies().at(0).Count, 2);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Look()["run"].Get<std::string>("result"), "Victory");

    // Reading the records after a relaunch shows that they were saved and not just held in memory.
    // The time is at least the 50 s added by hand, plus whatever the run itself took.
    Relaunch();
    EXPECT_THAT(Look().Get<std::vector<std::string>>("unlocked"), ElementsAre("Desert", "Winter3"));
    EXPECT_GE(Records().GetTimeRecord(LevelId::Desert), 50);
    EXPECT_EQ(Records().GetEnemyWaveRecord(LevelId::Desert), 2);
}

TEST_F(RunFlowTest, TheFirstDeathOffersAReviveAndTheSecondIsDefeat) {
    Start();
    DieAndWait(2.1);
    ASSERT_THAT(Dialogs.Opened, ElementsAre("ReviveDialog"));
    EXPECT_TRUE(IsPaused());

    // The answer takes effect within the call: the pause is gone and the car lives again before
    // another frame runs.
    Dialogs.Last<ReviveDialogArgs>().Revive();
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Car().IsDead());

    DieAndWait(2.1);
    ASSERT_THAT(Dialogs.Opened, ElementsAre("ReviveDialog", "ResultDialog"));
    EXPECT_EQ(Dialogs.Last<ResultDialogArgs>().Status, ResultStatus::Defeat);
    EXPECT_FALSE(Records().IsLevelUnlocked(LevelId::Winter3));
}

TEST_F(RunFlowTest, AVictoryDuringTheReviveOfferWaitsForItsAnswer) {
    // The refused revive has to come first. The victory of the other case unlocks Winter3, and the
    // check that it is still locked would then fail.
    for (const bool revives : {false, true}) {
        Dialogs.Opened.clear();
        Start();
        // One second after the death the offer is not open yet, so the last boss falls while it is
        // pending. The four seconds that follow would be enough for a second dialog, but none may
        // open.
        DieAndWait(1);
        FinishParts(2);
        RunFor(4);
        ASSERT_THAT(Dialogs.Opened, ElementsAre("ReviveDialog"));

        const auto offer = Dialogs.Last<ReviveDialogArgs>();
        // The answer decides the result: a revive lets the waiting victory count, while a skip
        // makes it a defeat although the plan was finished.
        revives ? offer.Revive() : offer.Skip();
        RunFor(3);
        ASSERT_THAT(Dialogs.Opened, ElementsAre("ReviveDialog", "ResultDialog"));
        EXPECT_EQ(Dialogs.Last<ResultDialogArgs>().Status, revives ? ResultStatus::Victory : ResultStatus::Defeat);
        EXPECT_EQ(Records().IsLevelUnlocked(LevelId::Winter3), revives);
        // The victory takes the pause button away again after the revive has brought it back.
        EXPECT_EQ(Race().Hud().Object().Find(EnumName(HudItemType::PauseButton))->Require<CanvasGroup>().Alpha(), 0);
    }
}

TEST_F(RunFlowTest, ThePauseButtonFadesOutForTheEndOfARunAndBackForARevive) {
    Start();
    const auto groupOf = [this](HudItemType type) -> const CanvasGroup& {
        return Race().Hud().Object().Find(EnumName(type))->Require<CanvasGroup>();
    };
    const CanvasGroup& button = groupOf(HudItemType::PauseButton);
    // The other groups are checked with the button in both states, as its fading must not take
    // them along.
    const auto expectShown = [&](bool isShown) {
        EXPECT_EQ(button.Alpha(), isShown ? 1 : 0);
        EXPECT_EQ(button.IsInteractable(), isShown);
        for (const auto other : {HudItemType::Timer, HudItemType::Joystick, HudItemType::KillsCounter})
            EXPECT_EQ(groupOf(other).Alpha(), 1) << EnumName(other);
    };
    expectShown(true);
    DieAndWait(0.25);
    EXPECT_THAT(button.Alpha(), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f))) << "half way through a fade";
    // Touch is cut off as soon as the fade begins, not when it is complete.
    EXPECT_FALSE(button.IsInteractable());
    RunFor(0.3);
    expectShown(false);

    RunFor(2);
    Dialogs.Last<ReviveDialogArgs>().Revive();
    RunFor(0.6);
    expectShown(true);

    FinishParts(2);
    RunFor(0.6);
    expectShown(false);
}

TEST_F(RaceTest, HidingTheHudFadesOutEveryGroupAndShowingItInTheMiddleBringsThemBack) {
    StartQuietRace();
    std::vector<const CanvasGroup*> groups;
    for (const auto type : EnumValues<HudItemType>()) {
        if (const SceneObject* group = Race().Hud().Object().Find(EnumName(type)))
            groups.push_back(&group->Require<CanvasGroup>());
    }
    // Types without an object in the HUD are skipped above, so the count guards against the test
    // passing on an empty or shortened list.
    ASSERT_EQ(groups.size(), 7u);
    Do("console HUD OFF/ON true");
    // Short of a whole fade, so showing the HUD again has to turn back one that is still under
    // way.
    RunFor(0.2);
    for (const CanvasGroup* group : groups) {
        EXPECT_LT(group->Alpha(), 1);
        EXPECT_FALSE(group->IsInteractable());
    }
    Do("console HUD OFF/ON false");
    RunFor(0.6);
    for (const CanvasGroup* group : groups) {
        EXPECT_EQ(group->Alpha(), 1);
        EXPECT_TRUE(group->IsInteractable());
    }
}

TEST_F(RunFlowTest, TheEndWaitsForADialogThatCameUpMeanwhile) {
    Start();
    FinishParts(2);
    // Set after the last part is finished and before the result is due. The result is then held
    // back for as long as the flag stays, and opens one frame after it clears.
    Dialogs.IsBusy = true;
    RunFor(3);
    EXPECT_THAT(Dialogs.Opened, IsEmpty());
    Dialogs.IsBusy = false;
    RunFrames(1);
    EXPECT_THAT(Dialogs.Opened, ElementsAre("ResultDialog"));
}

TEST_F(RunFlowTest, ANewRunForgetsTheLastAndCountsItsLaunch) {
    Start();
    FinishParts(1);
    Counter(CountableItemId::InRaceKills).Append(7);
    DieAndWait(2.1);
    // Kept beyond its own run on purpose: skipping it once the new run has started must not end
    // that one.
    const auto staleOffer = Dialogs.Last<ReviveDialogArgs>();

    Start();
    staleOffer.Skip();
    RunFor(3);
    EXPECT_THAT(Dialogs.Opened, ElementsAre("ReviveDialog"));
    EXPECT_EQ(Counter(CountableItemId::InRaceKills).Amount(), 0);
    EXPECT_EQ(Counter(CountableItemId::LocationWave).Amount(), 0);
    EXPECT_EQ(Records().GetLaunchesCount(LevelId::Desert), 2);
}

TEST_F(RunFlowTest, QuestsCompleteInTheirOrderAcrossRuns) {
    auto& configs = ConfigOf(LevelId::Desert).Quests.AllQuestsConfigs;
    configs[0].AvailableEnemies = configs[2].AvailableEnemies = {&DummyKind};
    configs[0].Amount = 1;
    configs[1].Amount = 1.5f;
    configs[2].Amount = 1;
    // The goals are one kill, then 90 s (an amount of 1.5), then one kill. The first run's 200 s
    // count for nothing because the kill goal comes first; 80 s is too short in the second run, 90
    // s is just enough in the third, and the kill of the fourth completes the last.
    const struct {
        int Kills;
        float Seconds;
        size_t Completed;
    } runs[] = {{0, 200, 0}, {1, 80, 1}, {0, 90, 2}, {1, 0, 3}};
    for (const auto& [kills, seconds, completed] : runs) {
        Start();
        FinishParts(kills);
        DieAndWait(2.1);
        // Replaces the time really played by the exact number of the row, before the skip ends the
        // run and the quests are judged.
        Counter(CountableItemId::Time).ResetCountable();
        Counter(CountableItemId::Time).Append(seconds);
        Dialogs.Last<ReviveDialogArgs>().Skip();
        EXPECT_EQ(Resolve<QuestsService>().CompletedQuests().size(), completed) << kills << " in " << seconds;
    }
}

TEST_F(RunFlowTest, ARunWithoutAPlanStillHasItsQuests) {
    LevelConfig& desert = ConfigOf(LevelId::Desert);
    desert.NeedToCreateEnemiesOnScene = false;
    desert.Quests.AllQuestsConfigs[0].Type = QuestType::Survive;
    // A goal of zero is reached by any run, so the quest depends just on being checked when there
    // is no plan.
    desert.Quests.AllQuestsConfigs[0].Amount = 0;
    Start();
    EXPECT_EQ(Race().GameMaster(), nullptr);
    DieAndWait(2.1);
    Dialogs.Last<ReviveDialogArgs>().Skip();
    EXPECT_EQ(Resolve<QuestsService>().CompletedQuests().size(), 1u);
}

TEST(QuestGoalTest, KillsAddUpOverTheListedKindsOnly) {
    // All three are default-made and equal in content, so they can be told apart by address alone.
    const EntityConfig first, second, other;
    const GameMaster::DeathCount deaths[] = {{&first, 6}, {&other, 50}, {&second, 5}};
    const auto isAchieved = [&](float amount, std::vector<const EntityConfig*> enemies) {
        const QuestConfig goal{.Type = QuestType::Cleanup, .Amount = amount, .AvailableEnemies = enemies};
        return EnemyKillingTask(deaths).CheckForComplete(Quest(goal, LevelId::Desert, false, false));
    };
    // The listed kinds add up to 6 + 5 = 11. A goal of 12 fails despite the 50 deaths of the other
    // kind, and a goal of 0 is not reached by a kind that has no deaths listed.
    EXPECT_TRUE(isAchieved(11, {&first, &second}));
    EXPECT_FALSE(isAchieved(12, {&first, &second}));
    EXPECT_FALSE(isAchieved(0, {&DummyKind}));
}

TEST_F(RunFlowTest, AnalyticsHearOfEveryStartAndVictory) {
    Tap("consent/accept");
    RunFor(2);
    for (int run = 0; run < 2; ++run) {
        Start();
        FinishParts(2);
        RunFor(2.1);
    }
    const std::string events = AnalyticsText();
    // A start reports one try fewer than the victory that ends it: 0 and 1 for the first run, 1
    // and 2 for the second. The doubled brace is fmt's escape, and excluding it keeps a match from
    // running past the end of an object.
    for (const char* tries : {"0", "1"})
        EXPECT_THAT(events,
                    testing::ContainsRegex(fmt::format(R"(race_start[^}}]*"loc-id":"Desert","tries":"{}")", tries)));
    for (const char* tries : {"1", "2"})
        EXPECT_THAT(events,
                    testing::ContainsRegex(fmt::format(R"(race_complete[^}}]*"loc-id":"Desert","tries":"{}")", tries)));
}

TEST_F(RaceTest, TheStickDrivesTheCarUnlessTheHudIsHidden) {
    StartQuietRace();
    const Vec3 start = Car().Object().Position();
    Do("console HUD OFF/ON true");
    // The stick is not touched again after this. The same hold that does nothing under a hidden
    // HUD moves the car once it is shown.
    Do("stick 1 0");
    RunFor(1);
    EXPECT_NEAR(Car().Object().Position().x, start.x, 0.1f);

    Do("console HUD OFF/ON false");
    RunFor(2);
    EXPECT_GT(Car().Object().Position().x, start.x + 8);
}

TEST_F(RaceTest, WithoutAnArgumentTheSceneBuildsItsDefaultLevel) {
    Resolve<SceneLoadService>().LoadScene("RaceScene", {}, false);
    RunFrames(2);
    // The missing argument is reported as exactly one error, and the load then goes on with the
    // default level.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Requested not existing args.")));
    EXPECT_EQ(Look()["run"].Get<std::string>("level"), "DesertTest");
}

}  // namespace
}  // namespace app
