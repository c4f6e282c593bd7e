/*
 * Plays generated tones and a music stream through sources in a test world and judges the mix that
 * comes out. Start makes a sounding source, and Record captures the mix while the function given
 * to it runs frames. The tests then measure the peak, or the amplitude at one frequency, which
 * tells one tone from another and a shifted tone from an unshifted one. Samples are interleaved,
 * left before right, so one second of stereo is twice the rate in values.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggStream.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/platform/Lifecycle.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // Makes a new object for each call, so that several sounds can play side by side. The options
    // are in place before Play, which therefore starts with them.
    AudioSource& Start(const AudioClip& clip, PlaybackOptions options = {}) {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.Options = std::move(options);
        source.SetClip(&clip);
        source.Play();
        return source;
    }

    // Runs one frame before recording, so that what a test has just changed has had a frame to
    // take effect. A sound is therefore one frame further on than the test's own times suggest.
    Samples Listen(double seconds) {
        RunFrames(1);
        return Record([&] { RunFor(seconds); });
    }

    AudioClip Tone = MakeTone(DataDir(), 440, 1);
};

TEST_F(AudioSourceTest, PlaysForTheSameFramesHeardOrNotAndPausedOrNot) {
    const auto framesPlayed = [this] {
        AudioSource& source = Start(Tone);
        source.Pitch = 2;
        int frames = 0;
        // At double pitch the tone of one second lasts 30 frames, and about one more passes until
        // the source reports its end.
        for (; source.IsPlaying(); ++frames) RunFrames(1);
        return frames;
    };
    const int silent = framesPlayed();
    EXPECT_NEAR(silent, 31, 1);

    // With the game's time standing still the sound must still run on, and end after exactly as
    // many frames as in the unrecorded round.
    Time::SetScale(0);
    const Samples heard = Record([&] { EXPECT_EQ(framesPlayed(), silent); });
    EXPECT_GT(AmplitudeOf(heard, 880), 0.1f);
    EXPECT_LT(AmplitudeOf(heard, 440), 0.001f);
}

TEST_F(AudioSourceTest, ACaptureTakesUpASoundWhereItIs) {
    Start(Tone);
    RunFor(0.7);
    const Samples heard = Listen(1);
    EXPECT_FLOAT_EQ(heard.Length(), 1);
    // Searches from the back for the last value that is clearly part of the tone, which is where
    // the sound ended.
    const auto last = std::find_if(heard.Values.rbegin(), heard.Values.rend(), [](int v) { return std::abs(v) > 500; });
    // Two values make one frame of stereo, hence the division by two. Of the second 0.3 is left
    // after 0.7, less the one frame that Listen runs first, which the tolerance covers.
    EXPECT_NEAR((heard.Values.rend() - last) / 2.0 / heard.Rate, 0.3, 0.02);
}

TEST_F(AudioSourceTest, ACaptureTakesUpAStreamWhereItIs) {
    const AudioClip music(AssetPath("music/loading.ogg"));
    AudioSource& source = Start(music);
    const Samples fromTheStart = Listen(2);
    // Starts the stream over, so that this recording begins exactly one second further into the
    // music than the first one did.
    source.Play();
    RunFor(1);
    const Samples later = Listen(1);

    // The mixer softens the first millisecond of any new voice.
    const size_t second = 2 * later.Rate, onset = second / 100;
    Samples difference;
    for (size_t i = onset; i < second; ++i)
        difference.Values.push_back(later.Values[i] - fromTheStart.Values[i + second]);
    // Without this, two silent recordings would pass as equal.
    EXPECT_GT(Peak(later), 0.1f);
    EXPECT_LT(Peak(difference), 0.01f);
}

TEST_F(AudioSourceTest, AStreamComesInPiecesOfTheLengthAskedForFromWhereItWasSought) {
    OggStream stream(AssetPath("music/loading.ogg"));
    const float length = stream.Length();
    const auto readToTheEnd = [&] {
        float total = 0;
        // An empty piece marks the end of the stream.
        for (Samples piece = stream.Read(0.25f); !piece.Values.empty(); piece = stream.Read(0.25f)) {
            EXPECT_EQ(piece.Channels, 2);
            total += piece.Length();
            // The last piece may be shorter, so the length is checked only while more than a
            // quarter of a second remains.
            if (total < length - 0.25f) EXPECT_NEAR(piece.Length(), 0.25f, 1e-4f);
        }
        return total;
    };
    EXPECT_NEAR(readToTheEnd(), length, 1e-3f);
    // The stream stands at its end after the first reading, so this also shows that it can be
    // taken back.
    stream.Seek(1);
    EXPECT_NEAR(readToTheEnd(), length - 1, 1e-3f);
}

TEST_F(AudioSourceTest, NoPitchHoldsTheSoundAndSwitchingItOffStopsIt) {
    AudioSource& source = Start(Tone);
    RunFor(0.5);
    // A negative pitch does not play backwards: like zero it holds the sound, and the position
    // must not move at all.
    for (const float still : {0.f, -1.f}) {
        source.Pitch = still;
        const float held = source.PlaybackTime();
        EXPECT_EQ(Peak(Listen(0.2)), 0) << still;
        EXPECT_EQ(source.PlaybackTime(), held) << still;
    }
    source.Pitch = 1;
    EXPECT_GT(AmplitudeOf(Listen(0.2), 440), 0.1f);

    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play on a switched-off object has no effect, so the source still does not count as playing.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OnlyAnotherClipStopsTheSound) {
    AudioSource& source = Start(Tone, {.Loop = true});
    // Setting the clip it already has leaves the sound running, whereas a different one stops it
    // and does not start by itself.
    source.SetClip(&Tone);
    EXPECT_GT(AmplitudeOf(Listen(0.2), 440), 0.1f);
    const AudioClip other = MakeTone(DataDir(), 1000, 1);
    source.SetClip(&other);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Listen(0.2)), 0);
}

TEST_F(AudioSourceTest, APanBeyondTheSidesIsHeardFromThatSideAlone) {
    for (const float pan : {-3.f, 3.f}) {
        AudioSource& source = Start(Tone, {.Loop = true, .StereoPan = pan});
        const Samples heard = Listen(0.2);
        // Channel 0 is the left side and channel 1 the right.
        const int side = pan > 0 ? 1 : 0;
        EXPECT_GT(AmplitudeOf(heard, 440, side), 0.1f) << pan;
        EXPECT_LT(AmplitudeOf(heard, 440, 1 - side), 0.01f) << pan;
        // The loop would otherwise sound on into the round for the other side.
        source.Object().Destroy();
    }
}

TEST_F(AudioSourceTest, AWavFileReadsBackAsItWasWritten) {
    // The values include both ends of the 16-bit range, where a wrong conversion would overflow.
    const Samples written{.Channels = 2, .Rate = 22050, .Values = {7, -7, 1200, -32768, 32767, 0}};
    const std::filesystem::path file = DataDir() / "short.wav";
    WriteWav(file, written);
    const Samples read = ReadWav(file);
    EXPECT_EQ(read.Channels, 2);
    EXPECT_EQ(read.Rate, 22050);
    EXPECT_EQ(read.Values, written.Values);
    // A header of 44 bytes and two bytes for each of the six values, 56 in all.
    EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * written.Values.size());
}

TEST_F(AudioSourceTest, ALoopEndsWithItsObjectAndSurvivesASuspension) {
    AudioSource& source = Start(Tone, {.Loop = true});
    // The capture begins before the suspension and has to come through it together with the loop.
    World::Get<AudioSystem>().StartCapture();
    Lifecycle::Get().SetSuspended(true);
    Lifecycle::Get().SetSuspended(false);
    RunFor(3);
    EXPECT_GT(AmplitudeOf(World::Get<AudioSystem>().StopCapture(), 440), 0.1f);

    source.Object().Destroy();
    EXPECT_EQ(Peak(Listen(0.1)), 0);
}

TEST_F(AudioSourceTest, TheMixFallsSilentInTheBackgroundAndTakesUpAgainOnReturn) {
    Start(Tone, {.Loop = true});
    RunFor(0.5);
    // The frame under way when the news comes still runs, and so does the first one back.
    const Samples away = Record([this] {
        Lifecycle::Get().SetSuspended(true);
        RunFrames(1);
        Lifecycle::Get().SetSuspended(false);
        RunFrames(1);
    });
    EXPECT_EQ(Peak(away), 0);
    EXPECT_GT(AmplitudeOf(Listen(0.5), 440), 0.1f);
}

TEST_F(AudioSourceTest, PositionalSoundsFadeWithDistanceAndComeFromTheirSide) {
    SceneObject::Create("Camera").Add<Camera>({});
    // The Doppler effect is off because the source jumps from case to case, which would shift its
    // tone away from the 440 that is measured.
    AudioSource& source = Start(Tone, {.Loop = true, .DopplerLevel = 0, .MinDistance = 40, .MaxDistance = 120});
    const float full = AmplitudeOf(Listen(0.2), 440);

    using enum AudioRolloffMode;
    // Each case holds the mode, the spatial blend, the distance and the expected share of the full
    // level. Linear at 100 gives (120 - 100) / (120 - 40) = 0.25, and a blend of 0.5 leaves half
    // the sound untouched by distance. Logarithmic at 80 gives 40 / 80 = 0.5, and past the
    // greatest distance it stays at 40 / 120 = 0.33.
    const std::tuple<AudioRolloffMode, float, float, float> cases[] = {
        {Linear, 1, 30, 1},         {Linear, 1, 100, 0.25f},      {Linear, 1, 200, 0},     {Linear, 0.5f, 200, 0.5f},
        {Logarithmic, 1, 80, 0.5f}, {Logarithmic, 1, 900, 0.33f}, {Custom, 1, 100, 0.156f}};
    for (const auto& [mode, blend, distance, share] : cases) {
        source.Options.RolloffMode = mode;
        source.Options.SpatialBlend = blend;
        source.Object().SetPosition({0, 0, distance});
        EXPECT_NEAR(AmplitudeOf(Listen(0.2), 440) / full, share, 0.01f) << EnumName(mode) << " at " << distance;
    }

    // About 38 away, within the smallest distance of 40, so the difference between the channels
    // comes from the side and not from fading.
    source.Object().SetPosition({15, 0, 35});
    const Samples fromTheRight = Listen(0.2);
    EXPECT_GT(AmplitudeOf(fromTheRight, 440, 1), 1.3f * AmplitudeOf(fromTheRight, 440, 0));

    World::Get<AudioSystem>().ListenerVolume = 0;
    EXPECT_EQ(Peak(Listen(0.1)), 0);
}

TEST_F(AudioSourceTest, AGroupScalesEverythingBelowItAndSilenceIsSilent) {
    AudioMixer& mixer = World::Get<AudioSystem>().Mixer;
    mixer.AddGroup("Sounds");
    mixer.AddGroup("Effects", "Sounds");
    AudioSource& source = Start(Tone, {.Output = "Effects", .Loop = true});
    const float full = AmplitudeOf(Listen(0.2), 440);

    // Decibels add up from group to group: -6 and -6 make -12, a factor of 10^(-12/20) = 0.251.
    const std::tuple<float, float, float> cases[] = {{-6, -6, 0.251f}, {0, -20, 0.1f}, {-90, 10, 0}, {0, -81, 0}};
    for (const auto& [sounds, effects, share] : cases) {
        mixer.SetDecibels("Sounds", sounds);
        mixer.SetDecibels("Effects", effects);
        EXPECT_NEAR(AmplitudeOf(Listen(0.2), 440) / full, share, 0.005f) << sounds << " and " << effects;
    }
    // The group keeps the value it was given, even below the level that counts as silence.
    EXPECT_FLOAT_EQ(mixer.Decibels("Effects"), -81);
    mixer.SetDecibels("Sounds", -81);
    mixer.SetDecibels("Effects", 1);
    // Converted plainly, -80 dB would still be a factor of 0.0001, so the exact zero shows that it
    // is cut off.
    EXPECT_EQ(mixer.Gain("Effects"), 0) << "-80 dB is silence";
    source.Object().Destroy();
    // A group that was not added makes Start throw, rather than leaving the sound to play
    // somewhere else.
    EXPECT_THROW(Start(Tone, {.Output = "Music"}), std::invalid_argument);
}

TEST_F(AudioSourceTest, ASoundThatRacesAwayDropsInPitch) {
    SceneObject::Create("Camera").Add<Camera>({});
    // Two flights cover about 229, well within the smallest distance of 1000, so the sound does
    // not fade while it moves away.
    AudioSource& source = Start(Tone, {.Loop = true, .SpatialBlend = 1, .MinDistance = 1000, .MaxDistance = 2000});
    // At a third of the speed of sound, about a fifth lower.
    const auto fly = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            source.Object().SetPosition(source.Object().Position() + Vec3(0, 0, 343 / 3.f / 60));
            RunFrames(1);
        }
    };
    // The first flight goes unrecorded, so that the recording does not contain the change from
    // rest to full speed.
    fly();
    const Samples heard = Record(fly);
    EXPECT_GT(AmplitudeOf(heard, 345), 0.02f);
    EXPECT_GT(AmplitudeOf(heard, 345), 100 * AmplitudeOf(heard, 440));
}

TEST_F(AudioSourceTest, ALoopStoppedAtItsEndStaysStopped) {
    // One second is just past the end of this clip, by less than a frame, so the stop falls right
    // where the loop goes round.
    const AudioClip shorter = MakeTone(DataDir(), 440, 0.99f);
    AudioSource& source = Start(shorter, {.Loop = true});
    RunFor(1);
    source.Stop();
    EXPECT_EQ(Peak(Listen(0.5)), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheLimiterKeepsAPileOfSoundsFromClippingAndPriorityKeepsItsVoice) {
    // Equal tones started in the same frame add up in step, which would go far beyond full scale
    // without a limiter.
    for (int i = 0; i < 120; ++i) Start(Tone);
    const AudioClip important = MakeTone(DataDir(), 1000, 1);
    // Started last, when 120 others already play, it has to get its voice by priority.
    Start(important, {.Priority = 0});
    const Samples heard = Listen(0.5);

    EXPECT_GT(Peak(heard), 0.5f);
    // Clipping a sine would add its third harmonic.
    EXPECT_LT(AmplitudeOf(heard, 3 * 440), 0.005f);
    // The bar is low because this is one tone among many in a mix that is held down as a whole.
    EXPECT_GT(AmplitudeOf(heard, 1000), 0.003f);
}

TEST_F(AudioSourceTest, AStreamLoopsWithoutAGap) {
    const AudioClip music(AssetPath("music/loading.ogg"));
    Start(music, {.Loop = true});
    // Two seconds more than one round, so that the beginning of the second round can be laid over
    // that of the first.
    const Samples heard = Listen(music.Length() + 2);

    // The length is rounded in frames and doubled afterwards, which keeps it even; an odd offset
    // would compare left with right.
    const size_t second = 2 * heard.Rate, round = std::lround(music.Length() * heard.Rate) * 2;
    Samples difference;
    // Leaves out the first quarter of a second, where the new voice is still softened in the first
    // round but not in the second.
    for (size_t i = second / 4; i < 2 * second; ++i)
        difference.Values.push_back(heard.Values[i + round] - heard.Values[i]);
    EXPECT_GT(Loudness(heard), -35);
    EXPECT_LT(Peak(difference), 0.001f);
}

}  // namespace
}  // namespace engine
