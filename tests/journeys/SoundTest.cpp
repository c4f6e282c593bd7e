/*
 * Records the game's sound while it is played by commands, and checks that it is loud enough,
 * stays below the limiter and obeys the settings switches. Recordings pass from Listen or Record
 * to Loudness and Peak; the race tests arm a sturdy car, reach a noisy moment and hand over to
 * ExpectAGoodMix. The switches are toggles, so the order in which they are tapped decides what
 * each recording contains.
 */
#include "support/Listening.h"
#include "support/RaceTest.h"

namespace app {
namespace {

// The least Loudness that counts as heard. Silence is tested by a Peak of exactly 0 instead.
constexpr float Audible = -36;
/// The mixer's limiter starts to squash the sound at 1.
constexpr float Ceiling = 0.9f;

/// What a player hears of the whole game, with the settings switched by their buttons.
class SoundTest : public RaceTest {
protected:
    Samples Listen(double seconds) {
        return Record([&] { Do(fmt::format("autoplay {}", seconds)); });
    }

    /// Lets whatever was sounding die away afterwards.
    void SwitchInRun(std::initializer_list<std::string> settings) {
        // Cards may come up at any moment, even under the finger.
        while (Look()["dialogs"] != Json::Array({"PauseDialog"}))
            Do(CanTap("hud/pause") ? "tap hud/pause" : "autoplay 0.5");
        // The loop ends with PauseDialog as the sole dialog, so these taps cannot fall on a card.
        Tap("PauseDialog/settings");
        for (const std::string& setting : settings) Tap("SettingsDialog/" + setting);
        Tap("SettingsDialog/close");
        Tap("PauseDialog/close");
        Do("autoplay 0.5");
    }

    void StartArmedRace() {
        StartRace(LevelId::Desert);
        // So much health keeps the car going through the long recordings that follow.
        Car().Health().AppendBlocks(1'000'000);
        for (const char* name : {"JustAGun", "Rpg", "Bombs", "DroneB", "Guardian", "ElectricCoil"}) {
            for (int level = 0; level < 3; ++level) Do(fmt::format("grant {}", name));
        }
    }

    // Starts with both switches on. Music goes off to leave the effects, sounds go off to leave
    // silence, then music comes back alone. It ends with the music on and the sounds off, so a
    // second call in the same test would measure something else.
    void ExpectAGoodMix() {
        const Samples everything = Listen(4);
        EXPECT_GT(Loudness(everything), Audible);
        EXPECT_LT(Peak(everything), Ceiling);

        SwitchInRun({"music"});
        const float effects = Loudness(Listen(3));
        SwitchInRun({"sounds"});
        EXPECT_EQ(Peak(Listen(1)), 0);
        SwitchInRun({"music"});
        const float music = Loudness(Listen(3));
        EXPECT_GT(music, Audible);
        EXPECT_LT(music, effects);
    }
};

TEST_F(SoundTest, InTheMenuEachSwitchSilencesWhatItNames) {
    const auto waiting = [this] { return Record([this] { Do("wait 2"); }); };
    const auto clicking = [this] { return Record([this] { Tap("SettingsDialog/vibration"); }); };
    Tap("consent/accept");
    Tap("main/settings");
    const Samples theme = waiting();
    EXPECT_GT(Loudness(theme), Audible);
    EXPECT_LT(Peak(theme), Ceiling);

    Tap("SettingsDialog/music");
    // This recording is thrown away: it gives the music two seconds to fade before silence is
    // demanded.
    waiting();
    EXPECT_EQ(Peak(waiting()), 0);
    EXPECT_GT(Peak(clicking()), 0.05f);

    Tap("SettingsDialog/sounds");
    waiting();
    EXPECT_EQ(Peak(clicking()), 0);

    Tap("SettingsDialog/music");
    EXPECT_GT(Loudness(waiting()), Audible);
}

TEST_F(SoundTest, AHordeIsHeardOverTheMusicAndDoesNotClip) {
    StartArmedRace();
    // The waves are at their thickest just before the boss.
    float wavesLength = 0;
    // Finds when the last wave ends: a delay of 30 and a duration of 60 give 90, and the
    // autoplayer would then stop at 70. The cast throws if the level's first part is of another
    // type.
    for (const auto& wave :
         dynamic_cast<const EnemiesSpawnPartConfig&>(*ConfigOf(LevelId::Desert).GamePlan.Parts[0]).Parts)
        wavesLength = std::max(wavesLength, wave.BeforeSpawnDelay + wave.Duration);
    Do(fmt::format("autoplay {}", wavesLength - 20));
    ASSERT_GT(Look()["run"].Get<int>("enemies"), 10);
    ExpectAGoodMix();
}

TEST_F(SoundTest, ListeningWhileTheAutoplayerPlaysRecordsTheWholeTimeAskedFor) {
    const TemporaryFolder folder;
    const auto listen = [&](const char* name, int seconds) {
        const Json reply = Do(fmt::format("listen-autoplay {} {}", seconds, (folder.Path() / name).string()));
        return std::pair(reply.Get<std::string>("until"), ReadWav(folder.Path() / name));
    };
    // Out of a run the autoplayer gives up after a while, and the menu's music is heard to the end.
    Tap("consent/accept");
    const auto [inMenu, menu] = listen("menu.wav", 8);
    EXPECT_EQ(inMenu, "NoRun");
    EXPECT_NEAR(menu.Length(), 8, 0.01);
    // The last quarter of the samples, two seconds out of eight, shows that the music was still
    // recorded after the autoplayer had given up.
    const Samples lastSeconds{.Values = {menu.Values.end() - menu.Values.size() / 4, menu.Values.end()}};
    EXPECT_GT(Loudness(lastSeconds), Audible);

    StartArmedRace();
    const Vec3 start = Car().Object().Position();
    const auto [inRun, run] = listen("run.wav", 3);
    EXPECT_EQ(inRun, "Time");
    EXPECT_NEAR(run.Length(), 3, 0.01);
    EXPECT_GT(glm::distance(Car().Object().Position(), start), 5);
    EXPECT_LT(Peak(run), Ceiling);
}

TEST_F(SoundTest, ABossBattleIsHeardOverTheMusicAndDoesNotClip) {
    StartArmedRace();
    Do("autoplay 2");
    Do("console ToNextSpawnPart");
    // The run reports a null boss_health while there is no boss to fight.
    const auto isFighting = [this] { return !Look()["run"]["boss_health"].IsNull(); };
    for (int second = 0; second < 60 && !isFighting(); ++second) Do("autoplay 1");
    ASSERT_TRUE(isFighting());
    ExpectAGoodMix();
    // Checked again, because a boss beaten during the recordings would mean that part of them was
    // not of the battle.
    EXPECT_TRUE(isFighting());
}

}  // namespace
}  // namespace app
