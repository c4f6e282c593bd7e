/*
 * Plays tones through the audio service, records the mix and compares how loud the individual
 * frequencies are. StartService builds the service on a reduced mixer, sounds are started through
 * its players, and Hear moves time on and measures three frequencies at once. As Hear itself takes
 * a little more than a tenth of a second, the expected levels in the fading tests include that
 * time. The last two tests use the game's own sounds and judge peaks and loudness instead.
 */
#include "kit/audio/AudioService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace kit {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

constexpr int Low = 300, Middle = 700, High = 1500;

/// The game's mixer with few sources, and pure tones for sounds so that each can be picked out of the mix.
class AudioServiceTest : public EngineTest {
protected:
    AudioServiceTest() { StartService(); }

    void StartService() {
        AudioServiceConfig config = AudioServiceConfig::Load();
        // Three sources of each kind are few enough to use up in a test. Two audible priority
        // levels and a transition of one second are likewise what the expected numbers below are
        // based on.
        config.SourcesLimit2D = config.SourcesLimit3D = 3;
        config.PlaybackPrioritiesAmount = 2;
        config.MusicTransitionDuration = 1;
        // The config takes the address of MenuTheme, which has to outlive the service. As a member
        // declared before Audio it is destroyed after it. "Quiet" gets no theme on purpose.
        config.ScenesThemes = {{"Menu", {&MenuTheme}}};
        Audio = std::make_unique<AudioService>(config);
        for (const char* name : {"Menu", "Quiet"}) World::Get<Scenes>().Add({.Name = name});
        Car = SceneObject::Create("Car");
    }

    // Generates the sound as a file and wraps it. Players are given the address of the result, so
    // tests keep it in a variable while it plays.
    AudioData Tone(int hertz, float seconds, PlaybackOptions options = {}, int priority = 0) {
        return {std::move(options), "Tone", {{MakeTone(DataDir(), hertz, seconds)}}, priority};
    }

    /// How loud the low, middle and high tones are over the next tenth of a second; 1 is a tone at full volume.
    std::vector<float> Hear() {
        // Dividing by this scales the measured amplitude so that a tone at full volume reads 1 and
        // one at half of that amplitude reads 0.5. Equal tones that play together add up and can
        // exceed 1.
        constexpr float CentredTone = 0.149f;
        // One frame for changes just made to take effect before the recording begins.
        RunFrames(1);
        const Samples heard = Record([this] { RunFor(0.1); });
        std::vector<float> levels;
        for (const int hertz : {Low, Middle, High}) levels.push_back(AmplitudeOf(heard, hertz) / CentredTone);
        return levels;
    }

    // Expects the levels in the order low, middle, high, each within 0.03.
    static auto Levels(float low, float middle, float high) {
        return Pointwise(FloatNear(0.03f), std::vector{low, middle, high});
    }

    static void Load(std::string_view scene) { World::Get<Scenes>().LoadNow(scene); }

    AudioData MenuTheme = Tone(Low, 4, {.Output = "Music"});
    AudioData BossTheme = Tone(High, 3, {.Output = "Music", .Volume = 0.5f});
    std::unique_ptr<AudioService> Audio;
    Ref<SceneObject> Car;
};

TEST_F(AudioServiceTest, EachGroupScalesWhatItHolds) {
    const AudioData sounds[] = {Tone(Low, 9, {.Output = "Music"}), Tone(Middle, 9, {.Output = "Sounds"}),
                                Tone(High, 9, {.Output = "Effects"})};
    for (const AudioData& sound : sounds) Audio->Player().PlaySound(&sound);
    EXPECT_THAT(Hear(), Levels(1, 1, 1));

    // "Sounds" at 0 also silences the high tone, which plays in "Effects", so the one group lies
    // inside the other, while "Music" is separate. The scale is not linear, as 0.925 gives half
    // the level, and a volume of 7 sounds no louder than 1.
    const std::tuple<const char*, float, decltype(Levels(0, 0, 0))> cases[] = {
        {"Music", 0, Levels(0, 1, 1)},
        {"Sounds", 0, Levels(1, 0, 0)},
        {"Effects", 0, Levels(1, 1, 0)},
        {"Sounds", 0.925f, Levels(1, 0.5f, 0.5f)},
        {"Music", 7, Levels(1, 1, 1)}};
    for (const auto& [group, volume, expected] : cases) {
        Audio->SetGroupVolumeByName(group, volume);
        EXPECT_THAT(Hear(), expected) << group << " at " << volume;
        EXPECT_EQ(Audio->IsGroupActive(group), volume > 0);
        // Brings the group back to full volume, so that the next case starts from three equal
        // tones.
        Audio->SetActiveGroup(group, true);
    }
}

TEST_F(AudioServiceTest, OnlySavedVolumesOutliveTheGameAndHoldFromItsFirstSample) {
    RunFrames(1);
    EXPECT_EQ(Audio->GetGroupVolume("Effects"), 1);
    // Switching a group off is saved, while the volume on the next line is not. After the restart
    // the music must still be off and the effects back at 1.
    Audio->SetActiveGroup("Music", false);
    Audio->SetGroupVolumeWithoutSaving("Effects", 0);
    const AudioData effect = Tone(Middle, 1, {.Output = "Effects"});
    Audio->Player().PlaySound(&effect);
    EXPECT_THAT(Hear(), Levels(0, 0, 0));

    RestartWorld();
    StartService();
    Load("Menu");
    // Records from the first frames after the load: a saved volume that was applied late would let
    // the start of the menu theme through.
    EXPECT_EQ(Peak(Record([this] { RunFrames(10); })), 0);
    Audio->Player().PlaySound(&effect);
    EXPECT_THAT(Hear(), Levels(0, 1, 0));
}

TEST_F(AudioServiceTest, WhenEverySourceIsBusyOnlyHighPriorityPlaysAndASceneLoadStopsAll) {
    const AudioData low = Tone(Low, 9, {.Volume = 0.1f}), middle = Tone(Middle, 9), high = Tone(High, 9);
    // Fills the three 2D and the three 3D sources, so six tones at 0.1 add up to 0.6.
    for (int i = 0; i < 3; ++i) {
        Audio->Player().PlaySound(&low);
        Audio->Player3D().Play(&low, *Car);
    }
    EXPECT_FALSE(Audio->Player().PlaySound(&middle));
    Audio->Player3D().Play(&high, *Car);
    EXPECT_THAT(Hear(), Levels(0.6f, 0, 0));

    // High priority gets past the limit for both kinds of player, while the same sounds at normal
    // priority were dropped above.
    Audio->Player().PlaySound(&middle, AudioService::Priority::High);
    Audio->Player3D().Play(&high, *Car, AudioService::Priority::High);
    EXPECT_THAT(Hear(), Levels(0.6f, 1, 1));

    Load("Quiet");
    // One more than the limit of three: the agent added for the high priority sound stays in the
    // pool after the load has stopped everything.
    EXPECT_EQ(Audio->Player3D().FreeAgentsAmount(), 4);
    EXPECT_THAT(Hear(), Levels(0, 0, 0));
}

TEST_F(AudioServiceTest, OneShotsKeepTheirLimitFollowTheirClientAndFreeTheirAgent) {
    SceneObject::Create("Camera").Add<Camera>({});
    // Without a Doppler effect, moving the car cannot shift the tone away from the frequency being
    // measured.
    AudioData shot = Tone(Low, 1, {.SpatialBlend = 1, .DopplerLevel = 0, .MinDistance = 10});
    shot.LimitPlaybacksCount = true;
    shot.MaxParallelPlaybacksCount = 2;
    AudioPlayer3D& player = Audio->Player3D();
    // Three requests against a limit of two, so two tones sound and the level is 2.
    for (int i = 0; i < 3; ++i) player.Play(&shot, *Car);
    EXPECT_THAT(Hear(), Levels(2, 0, 0));

    // Loudness falls with distance beyond MinDistance: two tones at 10 / 40 of their level give 2
    // * 0.25 = 0.5.
    Car->SetPosition({0, 0, 40});
    RunFor(0.2);
    EXPECT_THAT(Hear(), Levels(0.5f, 0, 0));
    RunFor(0.85);
    EXPECT_EQ(player.FreeAgentsAmount(), 3);

    player.Play(&shot, *Car);
    // The sound lasts a second, but it has to end soon after its client is gone, and its agent has
    // to become free.
    Car->Destroy();
    RunFor(0.25);
    EXPECT_FALSE(player.IsAudioDataPlaying(&shot));
    EXPECT_EQ(player.FreeAgentsAmount(), 3);
}

TEST_F(AudioServiceTest, ABorrowedAgentIsItsHoldersUntilReturned) {
    const AudioData engine = Tone(Low, 0.5f, {.Volume = 0.8f});
    const Ref<IPlayer3DAgent> agent = Audio->Player3D().TryGetAgent();
    agent->Play(&engine, *Car, false, true, 0);
    agent->SetVolume(0.5f);
    // Playing 700 / 300 times as fast turns the low tone into the middle one. The level is the
    // sound's 0.8 times the agent's 0.5, which is 0.4.
    agent->SetPitch(static_cast<float>(Middle) / Low);
    EXPECT_THAT(Hear(), Levels(0, 0.4f, 0));

    // Well past the length of the sound, and the agent is still not counted as free: a borrowed
    // one comes back through Return, not by falling silent.
    RunFor(1);
    EXPECT_EQ(Audio->Player3D().FreeAgentsAmount(), 2);
    EXPECT_THROW(agent->Play(&engine, SceneObject::Create("Other"), false, true, 0), std::logic_error);
    agent->Return();
    // A second Return must change nothing; otherwise the pool would count four free agents instead
    // of three. Returning also resets the volume to 1.
    agent->Return();
    EXPECT_EQ(Audio->Player3D().FreeAgentsAmount(), 3);
    EXPECT_EQ(agent->Volume(), 1);
}

TEST_F(AudioServiceTest, OnlyTheHighestPriorityLevelsAreHeard) {
    // Two levels can be heard, and they are the highest two among the sounds now playing. With 1,
    // 3 and 5 the sound at 1 is muted.
    const AudioData low = Tone(Low, 9, {}, 1), middle = Tone(Middle, 9, {}, 3), high = Tone(High, 9, {}, 5);
    const Ref<IPlayer3DAgent> agent = Audio->Player3D().TryGetAgent();
    Audio->Player3D().Play(&middle, *Car);
    Audio->Player3D().Play(&low, *Car);
    agent->Play(&high, *Car, false, true, 0.2f);
    EXPECT_THAT(Hear(), Levels(0, 1, 1));

    // At 3 the high tone shares a level with the middle one, so 3 and 1 are the two levels and all
    // are heard. At 0 it is the third level and is muted itself.
    const AudioData highAsMiddle = Tone(High, 9, {}, 3), highAsLowest = Tone(High, 9, {}, 0);
    agent->Play(&highAsMiddle, *Car, false, true, 0.2f);
    EXPECT_THAT(Hear(), Levels(1, 1, 1));
    agent->Play(&highAsLowest, *Car, false, true, 0.2f);
    EXPECT_THAT(Hear(), Levels(1, 1, 0));

    agent->Play(&high, *Car, false, true, 0.2f);
    // With the top level gone the low tone is heard again, so it had been muted and not stopped.
    agent->Stop();
    EXPECT_THAT(Hear(), Levels(1, 1, 0));
}

TEST_F(AudioServiceTest, ASoundWithoutClipsFailsAndDisturbsNothing) {
    Load("Menu");
    const AudioData empty{.Name = "Empty"};
    EXPECT_THROW(Audio->Player3D().Play(&empty, SceneObject::Create("Client")), std::runtime_error);
    // The failed Play must not keep the agent it was about to use.
    EXPECT_EQ(Audio->Player3D().FreeAgentsAmount(), 3);

    // The music player logs the error instead of throwing. The menu theme must still be at full
    // level after more than a whole transition, so no fade towards nothing was begun.
    Audio->MusicPlayer().ForcePlayTrack(&empty);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing audio clip in Empty")));
    RunFor(1.5);
    EXPECT_THAT(Hear(), Levels(1, 0, 0));
}

TEST_F(AudioServiceTest, ClipsArePickedByWeight) {
    // The third number is how often the first clip is expected in 1000 picks: weights 1 and 3 give
    // a quarter, or 250. Without any weight the first clip is taken.
    const std::tuple<float, float, int> cases[] = {{1, 3, 250}, {0, 0, 1000}, {1, 0, 1000}, {0, 1, 0}};
    for (const auto& [first, second, expected] : cases) {
        const AudioClip& clip = MenuTheme.GetClip();
        const AudioData data{.AudioClips = {{clip, first}, {clip, second}}};
        int firsts = 0;
        // Both entries wrap the same clip, so the address of the returned one tells which was
        // picked.
        for (int i = 0; i < 1000; ++i) firsts += &data.GetClip() == &data.AudioClips[0].AudioClip;
        // The remainder is 0 for 0 and 1000, where the outcome is certain and must match exactly.
        // A random split gets a margin of 50.
        EXPECT_NEAR(firsts, expected, expected % 1000 ? 50 : 0) << first << " to " << second;
    }
}

TEST_F(AudioServiceTest, AForcedTrackCrossFadesInRepeatsAndIsLifted) {
    Load("Menu");
    EXPECT_THAT(Hear(), Levels(1, 0, 0));

    Audio->MusicPlayer().ForcePlayTrack(&BossTheme);
    // With the time that Hear takes, the recording is centred near the middle of the one-second
    // fade. The old theme is then at 0.5, and the new one halfway from 0.5 to 1, at 0.75.
    RunFor(0.45);
    EXPECT_THAT(Hear(), Levels(0.5f, 0, 0.75f));

    // A time scale of 0 stops the fade where the last recording left it, about 0.57 of the way: 1
    // - 0.57 = 0.43 and 0.5 + 0.57 / 2 = 0.78. The music itself plays on.
    Time::SetScale(0);
    RunFor(0.3);
    EXPECT_THAT(Hear(), Levels(0.43f, 0, 0.78f));
    Time::SetScale(1);

    // Longer than the three seconds of the forced track, which therefore has to repeat to be heard
    // here.
    RunFor(4.6);
    EXPECT_THAT(Hear(), Levels(0, 0, 1));

    Audio->MusicPlayer().DisableForcedTrack();
    RunFor(1.1);
    EXPECT_THAT(Hear(), Levels(1, 0, 0));
}

TEST_F(AudioServiceTest, ASceneWithoutThemesSilencesTheMusicEvenInMidFade) {
    Load("Menu");
    RunFor(1.5);
    Audio->MusicPlayer().ForcePlayTrack(&BossTheme);
    RunFor(0.3);
    Load("Quiet");
    // Much shorter than a transition, so the load must cut both themes short rather than let the
    // running fade finish.
    RunFor(0.3);
    EXPECT_THAT(Hear(), Levels(0, 0, 0));
}

/// The service with the game's own sounds.
class GameSoundsTest : public EngineTest {
protected:
    AudioService Audio;
};

TEST_F(GameSoundsTest, EveryRecipeIsASoundThatCanBeHeard) {
    std::set<std::filesystem::path> used;
    for (const AudioData* data : Resources::All<AudioData>()) {
        // Collects the files that the recipes use, so that the last loop can find sounds in the
        // assets that no recipe refers to.
        for (const ClipWrapper& clip : data->AudioClips) used.insert(clip.AudioClip.File());
        const Ref<AudioSource> source = Audio.Player().PlaySound(data);
        const float peak = Peak(Record([this] { RunFor(0.5); }));
        EXPECT_GT(peak, 0.02f) << data->Name;
        EXPECT_LT(peak, 0.8f) << data->Name;
        // Stopped so that it does not sound on into the recording of the next one.
        source->Stop();
    }
    for (const std::string& name : ListAssets("sounds", ".wav"))
        EXPECT_TRUE(used.contains(AssetPath("sounds/" + name + ".wav"))) << name;
}

TEST_F(GameSoundsTest, AHordeIsLouderThanTheMusicAndStaysBelowTheLimiter) {
    Audio.MusicPlayer().ForcePlayTrack(Sound("music/run-dust"));
    // Lets the music finish fading in, so that the loudness measured is that of the track at its
    // full level.
    RunFor(3);
    const float music = Loudness(Record([this] { RunFor(4); }));

    SceneObject::Create("Camera").Add<Camera>({});
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({0, 0, 45});
    const Samples horde = Record([&] {
        const std::pair<const char*, float> playsPerSecond[] = {
            {"weapons/gun", 15},        {"weapons/rocket", 2}, {"weapons/laser", 2},     {"impacts/hit", 50},
            {"enemies/death", 25},      {"enemies/groan", 6},  {"impacts/explosion", 2}, {"impacts/explosion-small", 4},
            {"pickups/experience", 20}, {"car/ram", 6}};
        for (int frame = 0; frame < 10 * Fps; ++frame) {
            for (const auto& [name, rate] : playsPerSecond) {
                // A chance per frame that averages out to the given rate: 15 per second makes
                // about 150 requests over the ten seconds. They add up to 132 per second, which
                // presses on the limits for sources and priorities as a real fight would.
                if (Random::Value() < rate / Fps) Audio.Player3D().Play(Sound(name), car);
            }
            RunFrames(1);
        }
    });
    EXPECT_GT(music, -32);
    // The music is still playing under the horde, so the recording holds both.
    EXPECT_GT(Loudness(horde), music + 6);
    EXPECT_LT(Peak(horde), 0.99f);
}

}  // namespace
}  // namespace kit
