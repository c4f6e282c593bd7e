/*
 * Drives the platform services through a test world: preferences and their file, pointer and key
 * input, suspension, an offscreen window and the measuring of memory. Changed preferences are held
 * in memory and reach preferences.json with the frame, at a suspension or when the world ends, so
 * the tests run frames or restart the world before they look at the disk. Input takes a similar
 * route: events go in through Feed() and show in Pointer() and the key queries after the next
 * RunFrames().
 */
#include "engine/data/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/MemoryUse.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

using PlatformTest = EngineTest;

// The second value gets no frame before the restart, so it survives only if the ending world saves
// what is still pending.
TEST_F(PlatformTest, PreferencesReachTheDiskWithinTheirFrameAndSurviveARestart) {
    Preferences::Get().SetFloat("Music", -12.5f);
    RunFrames(1);
    EXPECT_TRUE(ReadFile(DataPath("preferences.json")));
    Preferences::Get().SetInt("Consent", 1);
    RestartWorld();
    EXPECT_EQ(Preferences::Get().GetFloat("Music"), -12.5f);
    EXPECT_EQ(Preferences::Get().GetInt("Consent"), 1);
}

TEST_F(PlatformTest, DamagedPreferencesGiveDefaults) {
    // The texts break different things: some cannot be parsed, [1] has no object at its root, and
    // the last two are valid JSON whose value is a string or a number beyond the range of int.
    for (const char* contents :
         {"", "{\"Consent\": 1", "[1]", "\xff\xfe", R"({"Consent": "yes"})", R"({"Consent": 1e99})"}) {
        RestartWorld();
        WriteFileAtomically(DataPath("preferences.json"), contents);
        EXPECT_EQ(Preferences::Get().GetInt("Consent", 7), 7) << contents;
    }
}

TEST_F(PlatformTest, DamagedPreferencesAreKeptBesideTheNewOnes) {
    // The second round finds preferences.json.damaged already taken, so its file has to go to a
    // name with -2 and leave the first one whole.
    for (const char* damaged : {"{\"Consent\": 1", "[2]"}) {
        WriteFileAtomically(DataPath("preferences.json"), damaged);
        RestartWorld();
        Preferences::Get().SetInt("Music", 3);
        // This frame saves Music and leaves nothing pending. Without it the next round's restart
        // could save over the damaged file that was just written.
        RunFrames(1);
    }
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), "{\"Consent\": 1");
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged-2")), "[2]");
    EXPECT_TRUE(WasLogged("The damaged preferences.json is kept as preferences.json.damaged-2"));
    RestartWorld();
    EXPECT_EQ(Preferences::Get().GetInt("Music"), 3);
}

TEST_F(PlatformTest, PreferencesThatCannotBeReadAreNotWrittenOver) {
    const std::string kept = R"({"Consent": 1})";
    WriteFileAtomically(DataPath("preferences.json"), kept);
    {
        // The read fault lasts to the end of the block and so covers the first reading, three
        // seconds in which saves may be tried, and the save at the restart.
        DiskFaults faults;
        faults.FailReads(DataPath("preferences.json"));
        RestartWorld();
        EXPECT_EQ(Preferences::Get().GetInt("Consent", 7), 7);
        Preferences::Get().SetInt("Consent", 2);
        EXPECT_EQ(Preferences::Get().GetInt("Consent"), 2);
        RunFor(3);
        RestartWorld();
    }
    EXPECT_EQ(ReadFile(DataPath("preferences.json")), kept);
    EXPECT_TRUE(WasLogged("The preferences cannot be read, using defaults"));
    EXPECT_EQ(Preferences::Get().GetInt("Consent"), 1);
}

TEST_F(PlatformTest, PreferencesThatCannotBeWrittenAreWrittenOnceTheyCan) {
    const auto consentOnDisk = [] { return Json::Parse(*ReadFile(DataPath("preferences.json"))).Get<int>("Consent"); };
    // The lambda dereferences what ReadFile returns, so a first save has to exist before the disk
    // fills up.
    Preferences::Get().SetInt("Consent", 1);
    RunFrames(1);
    {
        const FullDisk full(8);
        Preferences::Get().SetInt("Consent", 2);
        RunFor(1);
    }
    EXPECT_TRUE(WasLogged("not saved yet"));
    // The save fails at about 0 s, has not been tried again at 1.5 s and is on disk by 2.5 s, so
    // these times bracket the wait between tries.
    RunFor(0.5);
    EXPECT_EQ(consentOnDisk(), 1) << "a full disk is tried again only after a while";
    RunFor(1);
    EXPECT_EQ(consentOnDisk(), 2) << "tried again";
}

TEST_F(PlatformTest, AFolderInThePlaceOfThePreferencesIsSetAside) {
    std::filesystem::create_directories(DataPath("preferences.json/inside"));
    RestartWorld();
    Preferences::Get().SetInt("Consent", 1);
    RunFrames(1);
    EXPECT_TRUE(std::filesystem::is_directory(DataPath("preferences.json.damaged/inside")));
    EXPECT_TRUE(WasLogged("The preferences are not a file, using defaults"));
    EXPECT_FALSE(WasLogged("not saved yet"));
    RestartWorld();
    EXPECT_EQ(Preferences::Get().GetInt("Consent"), 1);
}

TEST_F(PlatformTest, ATapQuickerThanAFrameIsStillAPressAndARelease) {
    Input& input = Input::Get();
    input.Feed().MovePointer({10, 20});
    input.Feed().SetPointerDown(true);
    input.Feed().SetPointerDown(false);
    input.Feed().MovePointer({500, 500});
    // The press and the release are handed out in two successive frames. The move to (500, 500)
    // came after the release, so the release still reports (10, 20).
    RunFrames(1);
    EXPECT_TRUE(input.Pointer().WasPressed);
    RunFrames(1);
    EXPECT_TRUE(input.Pointer().WasReleased);
    EXPECT_EQ(input.Pointer().Position, Vec2(10, 20));
}

TEST_F(PlatformTest, ADragMovesFromWhereItPressedAndWheelsAndKeysLastOneFrame) {
    Input& input = Input::Get();
    input.Feed().MovePointer({100, 100});
    RunFrames(1);
    input.Feed().MovePointer({300, 200});
    input.Feed().SetPointerDown(true);
    RunFrames(1);
    EXPECT_EQ(input.Pointer().Delta, Vec2(0)) << "a press is no drag from where the finger last was";
    input.Feed().MovePointer({310, 190});
    input.Feed().Scroll = 2;
    input.Feed().SetKey(Key::A, true);
    input.Feed().SetKey(Key::Up, true);
    RunFrames(1);
    EXPECT_EQ(input.Pointer().Delta, Vec2(10, -10));
    EXPECT_EQ(input.Pointer().Scroll, 2);
    EXPECT_TRUE(input.WasKeyPressed(Key::A));
    // A and Up give (-1, 1), of length 1.41, which is scaled down to length 1.
    EXPECT_LT(glm::distance(input.Steering(), glm::normalize(Vec2(-1, 1))), 1e-5f) << "no faster on a diagonal";
    RunFrames(1);
    EXPECT_EQ(input.Pointer().Delta, Vec2(0));
    EXPECT_EQ(input.Pointer().Scroll, 0);
    EXPECT_FALSE(input.WasKeyPressed(Key::A));
    EXPECT_TRUE(input.IsKeyDown(Key::A));

    // Capturing hides keys and pointer from the ordinary queries while RawPointer() still tells
    // the real state, so whoever captured the input can go on following the finger.
    input.SetCaptured(true);
    EXPECT_FALSE(input.IsKeyDown(Key::A));
    EXPECT_FALSE(input.Pointer().IsDown);
    EXPECT_TRUE(input.RawPointer().IsDown);
    input.SetCaptured(false);

    input.Feed().ReleaseAll();
    RunFrames(1);
    EXPECT_TRUE(input.Pointer().WasReleased);
    EXPECT_TRUE(input.Pointer().WasInterrupted) << "losing the focus is no tap";
    EXPECT_EQ(input.Steering(), Vec2(0));
    RunFrames(1);
    EXPECT_FALSE(input.Pointer().IsDown) << "and stays up";
    input.Feed().ReleaseAll();
    RunFrames(1);
    EXPECT_FALSE(input.Pointer().WasReleased) << "what was not held is not let go";
    EXPECT_FALSE(input.Pointer().IsDown);
}

TEST_F(PlatformTest, KeysAndTheStickSteerTogetherAtMostAtFullTurn) {
    Input& input = Input::Get();
    const auto steering = [&](std::initializer_list<Key> keys, Vec2 stick) {
        // Keys stay down until they are released, so each case first lets go of those of the one
        // before.
        input.Feed().ReleaseAll();
        for (const Key key : keys) input.Feed().SetKey(key, true);
        input.Feed().Stick = stick;
        RunFrames(1);
        return input.Steering();
    };
    EXPECT_EQ(steering({Key::S}, Vec2(0)), Vec2(0, -1));
    EXPECT_EQ(steering({Key::Down, Key::Right}, Vec2(0)), glm::normalize(Vec2(1, -1)));
    EXPECT_EQ(steering({Key::W, Key::Down}, Vec2(0)), Vec2(0));
    EXPECT_EQ(steering({}, Vec2(0.5f, 0)), Vec2(0.5f, 0));
    EXPECT_EQ(steering({Key::Left}, Vec2(0.25f, 0)), Vec2(-0.75f, 0));
    EXPECT_EQ(input.GetAxis("Throttle"), 0);
    input.SetAxis("Throttle", 0.5f);
    EXPECT_EQ(input.GetAxis("Throttle"), 0.5f);
}

TEST_F(PlatformTest, PreferencesOfAnotherKindGiveTheFallbackAndDeletingForgetsThem) {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt("Name", 3);
    preferences.SetString("Level", "Desert");
    preferences.SetFloat("Huge", 1);
    EXPECT_EQ(preferences.GetString("Name", "none"), "none");
    EXPECT_EQ(preferences.GetString("Level", "none"), "Desert");
    EXPECT_EQ(preferences.GetInt("Level", 7), 7);
    RunFrames(1);
    preferences.DeleteAll();
    EXPECT_EQ(preferences.GetString("Level", "none"), "none");
    // No frame runs after the deletion, so the ending world has to write it.
    RestartWorld();
    EXPECT_EQ(Preferences::Get().GetInt("Name", 7), 7) << "the deletion was saved";

    // 1e300 is a valid double but far above the largest float, about 3.4e38.
    WriteFileAtomically(DataPath("preferences.json"), R"({"Huge": 1e300, "Music": 0.5})");
    RestartWorld();
    EXPECT_EQ(Preferences::Get().GetFloat("Huge", 7), 7) << "no float holds it";
    EXPECT_EQ(Preferences::Get().GetFloat("Music", 7), 0.5f);
}

TEST_F(PlatformTest, PreferencesAreSavedAtOnceWhenTheGameIsSuspended) {
    Preferences::Get().SetInt("Consent", 1);
    Lifecycle::Get().SetSuspended(true);
    EXPECT_TRUE(ReadFile(DataPath("preferences.json"))) << "before the frame ends, which it may never do";
    Lifecycle::Get().SetSuspended(false);
}

TEST_F(PlatformTest, AWindowCountsTheMousesPlaceInPixelsFromItsBottomLeft) {
    const Window window({.Size = glm::ivec2(200, 300), .IsOffscreen = true});
    EXPECT_EQ(window.Size(), glm::ivec2(200, 300));
    // The mouse's y counts down from the top: 300 - 20 = 280.
    EXPECT_EQ(window.ToPixels(10, 20), Vec2(10, 280));
}

TEST_F(PlatformTest, MemoryInUseGrowsWithWhatIsTakenAndTouched) {
    const MemoryUse before = MemoryUse::Measure();
    EXPECT_GT(before.Resident, size_t{1} << 20);
    EXPECT_LT(before.Resident, size_t{1} << 40);
    constexpr size_t Taken = size_t{64} << 20;
    // The block is left unwritten here, and a page counts as resident once it is touched. The loop
    // therefore writes a byte every 4096, through a volatile pointer so that the writes are not
    // optimised away.
    const auto block = std::make_unique_for_overwrite<char[]>(Taken);
    volatile char* const touched = block.get();
    for (size_t i = 0; i < Taken; i += 4096) touched[i] = 1;
    const MemoryUse after = MemoryUse::Measure();
#if !__has_feature(address_sanitizer)
    // The sanitizer's allocator is its own, and the C library's figures do not see it.
    EXPECT_GE(after.Heap, before.Heap + Taken);
    EXPECT_LT(after.Heap, before.Heap + 2 * Taken);
#endif
    // A tenth is allowed for other pages that leave memory meanwhile: 57.6 of the 64 MiB suffice.
    EXPECT_GE(after.Resident, before.Resident + Taken * 9 / 10);
}

}  // namespace
}  // namespace engine
