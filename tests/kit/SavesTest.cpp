/*
 * Runs the data service against real files and makes the disk misbehave, to check that progress is
 * neither lost nor overwritten. A call to Start stands for a new session: it replaces the service,
 * which loads Wallet.mvd, or Wallet.mvd.interim when the file itself cannot be used. Saves go back
 * to one of the two, and a file that is superseded or damaged is renamed rather than deleted.
 * DiskFaults and FullDisk act while they are in scope, so the braces inside the tests mark how
 * long the trouble lasts.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "engine/core/Random.h"
#include "engine/data/FileWriter.h"
#include "kit/data/DataLoader.h"
#include "kit/data/DataService.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// The defaults double as a signal: -1 coins means that nothing was loaded, since the tests
// themselves save no negative amount.
struct Wallet : ProgressModel {
    Json Serialize() const override { return Json::Object({{"Coins", Coins}, {"Owner", Owner}}); }
    void Deserialize(const Json& json) override {
        Coins = json.Get("Coins", Coins);
        Owner = json.Get("Owner", Owner);
    }

    int Coins = -1;
    std::string Owner = "nobody";
};

class SavesTest : public EngineTest {
protected:
    SavesTest() { Start(); }

    // The old service is destroyed before the new one is built, as emplace does. Call Model()
    // again after a Start instead of keeping a reference from before it.
    void Start() {
        Data.emplace(std::vector{ProgressModelType::Of<Wallet>()});
        Data->PrepareService();
    }

    Wallet& Model() { return Data->Models().Resolve<Wallet>(); }

    // Asks for an ordinary save, which may wait for the end of the saving interval. The first one
    // after a Start has nothing to wait for.
    void Earn(int coins) {
        Model().Coins = coins;
        Model().DemandSave();
    }

    // Loads the way a start does, without touching the running service, so it shows what the next
    // session would find. That may come from the interim file, and is -1 if nothing can be used.
    // Loading also logs, which lets a test look for complaints about damage.
    int CoinsOnDisk() const {
        const auto loaded = DataLoader::LoadProgressJson(Tool, ProgressModelType::Of<Wallet>());
        return static_cast<const Wallet&>(*loaded.Model).Coins;
    }

    /// A session in which the file cannot be read, so that what it earns goes into the interim file.
    void EarnWhileUnreadable(int coins) {
        // The fault has to be in place before Start, which decides from its reading of the file
        // where this session's saves go. It ends with this method, while the service it influenced
        // lives on.
        DiskFaults faults;
        faults.FailReads(File);
        Start();
        Model().Coins = coins;
        Model().DemandSaveImmediate();
    }

    /// 1000 saved, 777 earned beside the file while it could not be read, and then the file gone, or damaged.
    void LoseTheFileAfterEarningBesideIt(const std::optional<std::string>& damage = std::nullopt) {
        // Clears what an earlier round left, as set-aside files would otherwise change the names
        // that the next round expects. Start makes the folder again.
        fs::remove_all(File.parent_path());
        Start();
        Earn(1000);
        EarnWhileUnreadable(777);
        fs::remove(File);
        // With no damage given the file stays missing, and the interim file is then alone in the
        // folder.
        if (damage) WriteFileAtomically(File, *damage);
    }

    /// The lines that tell of a save that failed or was refused.
    static std::vector<std::string> Refusals(const std::string& output) {
        std::vector<std::string> lines;
        std::istringstream stream(output);
        for (std::string line; std::getline(stream, line);) {
            if (line.starts_with("Error saving data")) lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(File.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order. Sorting lets tests compare whole lists, in
        // which ".damaged" comes before ".interim", and ".interim" before ".interim.old".
        std::ranges::sort(names);
        return names;
    }

    DataTool Tool;
    // Set before the constructor's body runs, so it is ready when Start is called there.
    fs::path File = DataDir() / "Data/Models/Wallet.mvd";
    std::optional<DataService> Data;
};

TEST_F(SavesTest, AModelComesBackFromItsScrambledFile) {
    EXPECT_TRUE(WasLogged("File for [Wallet] not found, applied default data"));
    EXPECT_FALSE(fs::exists(File));
    Model().Owner = "Ёж";
    Earn(5);

    const std::string json = R"({"Coins":5,"Owner":"Ёж"})";
    std::string bytes = *ReadFile(File);
    // The text is known to begin with '{', so XOR with the first stored byte yields the key, and
    // XOR of each byte with that key gives the JSON back. A key of 0 would mean that the file was
    // stored as plain text.
    const char key = bytes[0] ^ '{';
    for (char& byte : bytes) byte ^= key;
    EXPECT_NE(key, 0);
    EXPECT_EQ(bytes, json);

    Start();
    EXPECT_EQ(Model().Owner, "Ёж");
    // Models are found by their exact type: deriving from Wallet is not enough when Stranger
    // itself was not declared.
    struct Stranger : Wallet {};
    EXPECT_THROW(Data->Models().Resolve<Stranger>(), std::invalid_argument);
}

// The first save is written at 0 seconds and the second is asked for at 1.5. It is still waiting
// at 1.9 and on the disk by 2.1, so the interval counts from the write before it and not from the
// request.
TEST_F(SavesTest, ARequestInsideTheIntervalIsWrittenAtItsEndOrAtTheExit) {
    Earn(1);
    RunFor(1.5);
    Earn(2);
    RunFor(0.4);
    EXPECT_EQ(CoinsOnDisk(), 1);
    RunFor(0.2);
    EXPECT_EQ(CoinsOnDisk(), 2);

    Earn(3);
    EXPECT_EQ(CoinsOnDisk(), 2);
    StopWorld();
    EXPECT_EQ(CoinsOnDisk(), 3);
    // Once the world is stopped no later frame would write a waiting save, so this one has to go
    // out at once.
    Earn(4);
    EXPECT_EQ(CoinsOnDisk(), 4) << "a request made while the application is taken down";
}

TEST_F(SavesTest, OnlyAnImmediateSaveWaitsForABusyDisk) {
    // With the writer in existence, saves pass through its thread and can be held up there.
    // Without it, as in the tests above, a save is on the disk when the call returns.
    World::Get<FileWriter>();
    // Opening a pipe blocks until somebody reads it, which holds up the writes behind it.
    const fs::path stall = DataDir() / "slow.tmp";
    ASSERT_EQ(mkfifo(stall.c_str(), 0600), 0);
    // Writing "slow" opens "slow.tmp" first, which is the pipe made above, so the writer's thread
    // hangs there and the wallet queues behind it.
    FileWriter::Write(DataDir() / "slow", "", *this, [](const std::system_error*) {});
    Earn(1);
    RunFrames(1);
    EXPECT_FALSE(fs::exists(File));

    // The immediate save below blocks this thread, so another one has to open the pipe's reading
    // end and release the writer.
    const std::jthread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        close(open(stall.c_str(), O_RDONLY));
    });
    Model().Coins = 2;
    Model().DemandSaveImmediate();
    EXPECT_EQ(CoinsOnDisk(), 2);
}

TEST_F(SavesTest, AFullDiskLeavesTheOldFileAndTheWritePending) {
    Earn(1);
    {
        const FullDisk full(8);
        Earn(2);
        // Longer than the saving interval, so the write of 2 is attempted and fails while the disk
        // is full.
        RunFor(3);
    }
    EXPECT_EQ(CoinsOnDisk(), 1);
    // No new request is made: the failed write has to stay pending and succeed by itself once
    // there is room.
    RunFor(2);
    EXPECT_EQ(CoinsOnDisk(), 2);
}

TEST_F(SavesTest, AFailedWriteIsNotTriedAgainInEveryFrameEvenByAModelThatSavesAtOnce) {
    /// Written at every change, as the equipment is.
    struct Purse : Wallet {
        // With no delay between saves, nothing but the wait after a failure keeps this model from
        // trying again in each frame.
        Purse() { SetSavingDelay(0); }
    };
    DataService purses(std::vector{ProgressModelType::Of<Purse>()});
    purses.PrepareService();
    Purse& purse = purses.Models().Resolve<Purse>();
    const auto coinsOnDisk = [this] {
        const auto loaded = DataLoader::LoadProgressJson(Tool, ProgressModelType::Of<Purse>());
        return static_cast<const Purse&>(*loaded.Model).Coins;
    };
    const auto earn = [&](int coins) {
        purse.Coins = coins;
        purse.DemandSave();
    };
    earn(1);
    EXPECT_EQ(coinsOnDisk(), 1);
    {
        const FullDisk full(8);
        earn(2);
        RunFor(1);
    }
    // The request was made 1 second before the disk got its space back. After 1.5 seconds in all
    // the file still holds 1, and by 2.5 the retry has written 2.
    RunFor(0.5);
    EXPECT_EQ(coinsOnDisk(), 1) << "a full disk is tried again only after a while";
    RunFor(1);
    EXPECT_EQ(coinsOnDisk(), 2);
}

TEST_F(SavesTest, AFreshInstallsFoldersAreSyncedIntoTheFoldersThatHoldThem) {
    fs::remove_all(DataDir() / "Data");
    fs::remove_all(DataDir() / "Debug");
    // Nothing is made to fail here; the object serves as a record of the folders synced. It must
    // exist before Start creates them.
    const DiskFaults faults;
    Start();
    // A new folder survives a power cut only when the folder that holds its entry is synced too.
    // Thus making "Data" syncs the one above it, and making "Models" syncs "Data".
    EXPECT_THAT(faults.SyncedFolders(),
                testing::ElementsAre(DataDir(), DataDir() / "Data", DataDir(), DataDir() / "Debug"));
}

TEST_F(SavesTest, ADamagedFileGivesDefaultsAndIsKept) {
    std::string noise(200, '\0');
    std::ranges::generate(noise, [] { return static_cast<char>(Random::Range(0, 256)); });
    // Text that is cut short, random bytes, and valid JSON of the wrong shape. In the last one
    // Coins parses as 5 before Owner turns out to be a number, and the test still expects -1: a
    // half-filled model must not be used.
    const std::string texts[]{"", R"({"Coins":5,"Ow)", noise, "null", "[1]", R"({"Coins":5,"Owner":7})"};
    for (const std::string& text : texts) {
        WriteFileAtomically(File, Tool.Security.Encrypt(text));
        Start();
        EXPECT_EQ(Model().Coins, -1) << text;
        // The first save after a damaged load moves the damaged file out of the way. Six rounds
        // must leave six kept files, so a later one may not replace an earlier one.
        Earn(9);
        EXPECT_EQ(CoinsOnDisk(), 9);
    }
    EXPECT_TRUE(WasLogged("Corrupted data for [Wallet], set default data. \n "));

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(File.parent_path())) {
        if (entry.path() != File) kept.push_back(Tool.Security.Decrypt(*ReadFile(entry.path())));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(texts));
}

TEST_F(SavesTest, AnUnreadableFileIsKeptToo) {
    // A folder where the file should be makes reading fail in a different way. It is renamed as a
    // whole, with its contents.
    fs::create_directories(File / "inside");
    Start();
    Earn(9);
    EXPECT_EQ(CoinsOnDisk(), 9);
    EXPECT_TRUE(fs::exists(File.string() + ".damaged/inside"));
}

TEST_F(SavesTest, WhileTheFileCannotBeReadItIsLeftAsItIsAndWhatIsEarnedIsKeptBesideIt) {
    Earn(1000);
    // From now on an immediate save waits for the writer's thread, as in the game.
    World::Get<FileWriter>();
    // The rows are consecutive sessions over the same folder. The first finds nothing to use and
    // puts 777 in the interim file; the second continues from it and saves 800. The third can read
    // the file again, so it goes on from 1000 and sets the interim file aside. The fourth starts
    // from defaults, because a file ending in ".old" is not read back.
    struct {
        bool isReadable;
        int found;
        int earned;
        std::vector<std::string> files;
    } const starts[]{
        {false, -1, 777, {"Wallet.mvd", "Wallet.mvd.interim"}},
        {false, 777, 800, {"Wallet.mvd", "Wallet.mvd.interim"}},
        {true, 1000, 1001, {"Wallet.mvd", "Wallet.mvd.interim.old"}},
        // What was set aside does not come back.
        {false, -1, 5, {"Wallet.mvd", "Wallet.mvd.interim", "Wallet.mvd.interim.old"}},
    };
    for (int start = 0; const auto& [isReadable, found, earned, files] : starts) {
        SCOPED_TRACE(++start);
        const std::string saved = *ReadFile(File);
        {
            DiskFaults faults;
            if (!isReadable) faults.FailReads(File);
            Start();
            EXPECT_EQ(Model().Coins, found);
            Model().Coins = earned;
            Model().DemandSaveImmediate();
            EXPECT_EQ(CoinsOnDisk(), earned) << "what the next start takes if the file stays unreadable";
            // Suspension and a few more seconds give any late write its chance to appear before
            // the files are compared.
            Data->SetSuspended(true);
            RunFor(3);
        }
        EXPECT_THAT(FileNames(), testing::ElementsAreArray(files));
        // Byte for byte the same, although the session saved: its progress went beside the file.
        if (!isReadable) EXPECT_EQ(ReadFile(File), saved);
    }
    EXPECT_EQ(CoinsOnDisk(), 1001);
    // The set-aside file holds 800, the last amount saved into it, and not the 777 that came
    // first.
    EXPECT_EQ(Tool.Security.Decrypt(ReadFile(File.string() + ".interim.old").value_or("")),
              R"({"Coins":800,"Owner":"nobody"})");
    EXPECT_TRUE(WasLogged("File for [Wallet] cannot be read, and is left as it is: Input/output error. Until it can "
                          "be, Wallet.mvd.interim stands in for it"));
    EXPECT_TRUE(WasLogged("Interim file for [Wallet] found, data applied"));
    EXPECT_TRUE(
        WasLogged("Wallet.mvd is written again, so Wallet.mvd.interim, which stood in for it while it could not "
                  "be read, is kept as Wallet.mvd.interim.old"));
}

TEST_F(SavesTest, AFileThatComesBackMissingOrDamagedGivesWayToWhatWasEarnedBesideIt) {
    struct {
        std::string_view what;
        std::optional<std::string> contents;
        std::vector<std::string> files;
    } const cases[]{
        {"missing", std::nullopt, {"Wallet.mvd", "Wallet.mvd.interim.old"}},
        {"damaged", "noise", {"Wallet.mvd", "Wallet.mvd.damaged", "Wallet.mvd.interim.old"}},
    };
    // In both cases 777 is taken from the interim file. Saving 778 writes the main file anew and
    // renames the interim one, so the earlier amount can still be found in ".interim.old".
    for (const auto& [what, contents, files] : cases) {
        SCOPED_TRACE(what);
        LoseTheFileAfterEarningBesideIt(contents);
        Start();
        EXPECT_EQ(Model().Coins, 777);
        Model().Coins = 778;
        Model().DemandSaveImmediate();
        EXPECT_EQ(CoinsOnDisk(), 778);
        EXPECT_THAT(FileNames(), testing::ElementsAreArray(files));
        EXPECT_EQ(Tool.Security.Decrypt(ReadFile(File.string() + ".interim.old").value_or("")),
                  R"({"Coins":777,"Owner":"nobody"})");
    }
    EXPECT_TRUE(WasLogged("File for [Wallet] is missing or damaged, so the progress kept in Wallet.mvd.interim is "
                          "applied, and is saved in its place"));
}

TEST_F(SavesTest, WhatWasEarnedBesideTheFileOutlivesAHandoverWhoseEveryWriteFails) {
    LoseTheFileAfterEarningBesideIt();
    Start();
    EXPECT_EQ(Model().Coins, 777);
    {
        const FullDisk full(8);
        Earn(778);
        RunFor(3);
        Data->SetSuspended(true);
    }
    Start();
    // The write of 778 never succeeded, so the interim file must still bear its name and be found.
    // Had it been renamed before the write, this start would give -1.
    EXPECT_EQ(Model().Coins, 777);
}

TEST_F(SavesTest, WhatWasEarnedBesideTheFileIsSetAsideOnlyOnceTheWriteThatReplacesItIsOnTheDisk) {
    LoseTheFileAfterEarningBesideIt();
    Start();
    World::Get<FileWriter>();
    const fs::path stall = DataDir() / "slow.tmp";
    ASSERT_EQ(mkfifo(stall.c_str(), 0600), 0);
    // Keeps the writer's thread busy, so that the moment between the request and the finished
    // write can be looked at.
    FileWriter::Write(DataDir() / "slow", "", *this, [](const std::system_error*) {});
    Earn(779);
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), 777) << "what a kill would leave while the write is held back";
    EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd.interim"));

    // This thread can release the pipe itself, because an ordinary save did not block it.
    // WaitForDisk then returns after the queued writes, and the rename must have followed them.
    close(open(stall.c_str(), O_RDONLY));
    FileWriter::WaitForDisk();
    EXPECT_EQ(CoinsOnDisk(), 779);
    EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd", "Wallet.mvd.interim.old"));
}

TEST_F(SavesTest, AnInterimFileThatCannotBeReadWhenTheFileIsGoneIsNeitherSetAsideNorReplaced) {
    struct {
        std::string_view what;
        std::optional<std::string> contents;
        std::vector<std::string> files;
    } const cases[]{
        {"missing", std::nullopt, {"Wallet.mvd.interim"}},
        {"damaged", "noise", {"Wallet.mvd", "Wallet.mvd.interim"}},
    };
    const fs::path interim = File.string() + ".interim";
    for (const auto& [what, contents, files] : cases) {
        // Two ways to fail: the contents cannot be read, or the file cannot even be looked up.
        // Neither may be taken to mean that there is no interim file.
        for (const auto fail : {&DiskFaults::FailReads, &DiskFaults::FailLookups}) {
            SCOPED_TRACE(what);
            LoseTheFileAfterEarningBesideIt(contents);
            const std::string earned = *ReadFile(interim);
            {
                DiskFaults faults;
                (faults.*fail)(interim);
                Start();
                EXPECT_EQ(Model().Coins, -1);
                testing::internal::CaptureStdout();
                Model().Coins = 3;
                Model().DemandSaveImmediate();
                RunFor(3);
                Earn(4);
                Data->SetSuspended(true);
                RunFor(3);
                // Three occasions to save, by an immediate request, an ordinary one and a
                // suspension, give a single refusal: the session stops writing instead of
                // repeating the error.
                EXPECT_EQ(Refusals(testing::internal::GetCapturedStdout()),
                          std::vector<std::string>{"Error saving data: Neither Wallet.mvd.interim nor the file that it "
                                                   "stands in for is written until the next start, since "
                                                   "Wallet.mvd.interim cannot be read: Input/output error"});
            }
            EXPECT_EQ(ReadFile(interim), earned);
            EXPECT_THAT(FileNames(), testing::ElementsAreArray(files));
            // The fault is over, and 777 comes back because nothing was written over it in the
            // meantime.
            Start();
            EXPECT_EQ(Model().Coins, 777);
        }
    }
    EXPECT_TRUE(WasLogged("File for [Wallet] is missing or damaged, and Wallet.mvd.interim, which holds the progress "
                          "made since, cannot be read, set default data. Neither file is written until the next "
                          "start: Input/output error"));
}

TEST_F(SavesTest, BesideAFileThatReadsAnInterimFileIsSetAsideOnlyOnceItCanBeRead) {
    const fs::path interim = File.string() + ".interim";
    // Whether it cannot be read, or not even looked at.
    for (const auto fail : {&DiskFaults::FailReads, &DiskFaults::FailLookups}) {
        fs::remove_all(File.parent_path());
        Start();
        Earn(1000);
        EarnWhileUnreadable(777);
        const std::string earned = *ReadFile(interim);
        {
            DiskFaults faults;
            (faults.*fail)(interim);
            Start();
            // The main file reads well, so the unreadable interim file does not hold up loading or
            // saving; it is just not renamed.
            EXPECT_EQ(Model().Coins, 1000);
            Model().Coins = 1001;
            Model().DemandSaveImmediate();
        }
        EXPECT_EQ(CoinsOnDisk(), 1001);
        EXPECT_EQ(ReadFile(interim), earned);
        EXPECT_TRUE(WasLogged("Interim file for [Wallet] cannot be read, and is left as it is: Input/output error"));

        Start();
        // A session that can read the interim file sets it aside with its first save.
        Earn(1002);
        EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd", "Wallet.mvd.interim.old"));
    }
}

TEST_F(SavesTest, ADamagedInterimFileBesideAMissingOneIsKeptAsDamagedOnceTheFileIsWritten) {
    const fs::path interim = File.string() + ".interim";
    WriteFileAtomically(interim, "noise");
    Start();
    EXPECT_EQ(Model().Coins, -1);
    // Loading alone renames nothing. The damaged file moves when a save succeeds, so a session
    // without saves leaves the folder as it was.
    EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd.interim"));
    Earn(5);
    EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd", "Wallet.mvd.interim.damaged"));
    EXPECT_EQ(ReadFile(interim.string() + ".damaged"), "noise");
}

TEST_F(SavesTest, AnInterimFileThatCannotBeUsedIsNotWrittenOverEither) {
    Earn(1000);
    const std::string saved = *ReadFile(File);
    const fs::path interim = File.string() + ".interim";
    WriteFileAtomically(interim, "damaged");
    {
        DiskFaults faults;
        faults.FailReads(File);
        Start();
        EXPECT_EQ(Model().Coins, -1);
        // The main file cannot be read, so this save belongs in the interim file. The damaged one
        // there is renamed first and a new one takes its place.
        Earn(9);
        EXPECT_EQ(CoinsOnDisk(), 9);
    }
    EXPECT_EQ(ReadFile(interim.string() + ".damaged"), "damaged");
    EXPECT_TRUE(WasLogged("Corrupted interim data for [Wallet], set default data."));

    const std::string earned = ReadFile(interim).value_or("");
    {
        DiskFaults faults;
        faults.FailReads(File);
        faults.FailReads(interim);
        // Now neither file can be read. Either might hold progress, so the save is refused, and
        // the checks below find both unchanged.
        Start();
        EXPECT_EQ(Model().Coins, -1);
        Model().Coins = 10;
        testing::internal::CaptureStdout();
        Model().DemandSaveImmediate();
        Data->SetSuspended(true);
        RunFor(3);
        EXPECT_THAT(Refusals(testing::internal::GetCapturedStdout()),
                    testing::ElementsAre(testing::StartsWith("Error saving data: Neither Wallet.mvd.interim nor the "
                                                             "file")));
    }
    EXPECT_TRUE(WasLogged("Interim file for [Wallet] cannot be read either, set default data."));
    EXPECT_EQ(ReadFile(File), saved);
    EXPECT_EQ(ReadFile(interim), earned);
    EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd", "Wallet.mvd.interim", "Wallet.mvd.interim.damaged"));
}

TEST_F(SavesTest, AnInterimFileWhoseStateCannotBeLearnedBesideNoFileIsNotWrittenOver) {
    // As on a fresh install, where it is not even there: it might be, and hold what was earned last.
    DiskFaults faults;
    // The failed lookup leaves it open whether the file exists, and a write could then destroy
    // progress. The save is refused once and the folder stays empty.
    faults.FailLookups(File.string() + ".interim");
    Start();
    EXPECT_EQ(Model().Coins, -1);
    testing::internal::CaptureStdout();
    Earn(5);
    Data->SetSuspended(true);
    EXPECT_THAT(Refusals(testing::internal::GetCapturedStdout()), testing::SizeIs(1));
    EXPECT_THAT(FileNames(), testing::IsEmpty());
}

TEST_F(SavesTest, AFileWhoseStateCannotBeLearnedIsNotSetAsideUntilItCanBe) {
    WriteFileAtomically(File, "noise");
    Start();
    EXPECT_EQ(Model().Coins, -1);
    {
        DiskFaults faults;
        faults.FailLookups(File);
        // Writing first requires renaming the damaged file, which cannot be done while its state
        // is unknown. The save therefore waits, and goes through after the fault has ended without
        // a new request.
        Earn(5);
        RunFor(3);
    }
    EXPECT_EQ(ReadFile(File), "noise");
    EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd"));
    RunFor(3);
    EXPECT_EQ(CoinsOnDisk(), 5);
    EXPECT_THAT(FileNames(), testing::ElementsAre("Wallet.mvd", "Wallet.mvd.damaged"));

    // Nor is a file set aside onto a name that may be taken.
    WriteFileAtomically(File, "more noise");
    Start();
    {
        DiskFaults faults;
        // The name ".damaged" is taken by the first round, so the next candidate is ".damaged-2".
        // While that one cannot be checked, a rename might replace something, so the save waits
        // again.
        faults.FailLookups(File.string() + ".damaged-2");
        Earn(6);
        RunFor(3);
    }
    EXPECT_EQ(ReadFile(File), "more noise");
    RunFor(3);
    EXPECT_EQ(CoinsOnDisk(), 6);
    EXPECT_EQ(ReadFile(File.string() + ".damaged"), "noise");
}

TEST_F(SavesTest, AKillAtAnyMomentLeavesAWholeFile) {
    // A large model makes a write take longer, which gives the kill a better chance of landing in
    // the middle of one.
    Model().Owner.assign(100'000, 'x');
    Earn(0);
    int furthest = 0;
    for (int round = 0; round < 40; ++round) {
        // The child gets a copy of the memory but only the calling thread. This test therefore
        // leaves FileWriter uncreated, since a save in the child would wait for a thread that is
        // not there. The child counts from the parent's 0 in each round.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        while (writer == 0) {
            ++Model().Coins;
            Model().DemandSaveImmediate();
        }
        // The writer gets at least one save in, so the kill meets it at work even on a slow machine.
        if (round == 0) {
            while (CoinsOnDisk() == 0) std::this_thread::yield();
        }
        // The delay grows from 0 to 39 * 310 = 12,090 microseconds, so that the kills fall at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 310));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        furthest = std::max(furthest, CoinsOnDisk());
        ASSERT_FALSE(WasLogged("Corrupted")) << "round " << round;
        // Loading defaults would give -1, so 0 or more shows that a whole file was read.
        ASSERT_GE(CoinsOnDisk(), 0);
    }
    EXPECT_GT(furthest, 0);
}

}  // namespace
}  // namespace kit
